// Definition record of the PopupArrow class.
#include <stddef.h>

#include "controls/popup_arrow/popup_arrow_callbacks.h"
#include "controls/popup_arrow/popup_arrow_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"
#include "support/mouse_events.h"
#include "registry/named_values.h"

namespace {

using namespace popup_arrow;
using registry::CountOf;

// The host shows its own texts for these, one per host::PopupFacing.
const char* const facingNames[] = {"=#499", "=#500", "=#501", "=#502", "=#503", "=#504", "=#505", "=#506"};
// A name added or dropped without its facing stops the build; a changed order does not, and would
// show the wrong text for a value.
static_assert(CountOf(facingNames) == named_values::PopupFacing::kCount, "one name per facing");

// Reads and writes both go straight to the field, so no code of this class sees a new Facing
// before the next redraw picks it up. A value outside 0-7 is not rejected here; it draws nothing.
PropertyEntry popupArrowProperties[] = {
    {"Appearance", "Facing", "Integer", host::kRowRedrawnAfterStore, DIRECT_ACCESS, DIRECT_ACCESS,
     offsetof(PopupArrowData, Facing), nullptr, CountOf(facingNames), facingNames},
};

// The callbacks index these rows through PopupArrowDefinition.events, so they have to keep the
// order of the kMouse...Event constants.
registry::EventRows<kEventRows> popupArrowEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

// No construct or destruct slot is set: the data is plain integers and owns nothing to release.
BehaviourTable popupArrowBehaviour = [] {
    BehaviourTable b = {};
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = OffscreenRedraw;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    return b;
}();

}  // namespace

ControlDefinition PopupArrowDefinition = [] {
    ControlDefinition d =
        registry::NewDefinition("PopupArrow", sizeof(PopupArrowData), host::kClassFlagsPlain, 184, 185, 10, 10);
    // Only addresses are stored, so the tables above must live as long as the record does.
    d.properties = popupArrowProperties;
    d.propertyCount = CountOf(popupArrowProperties);
    d.events = popupArrowEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &popupArrowBehaviour;
    return d;
}();
