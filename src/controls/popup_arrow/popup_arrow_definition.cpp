// Definition record of the PopupArrow class.
#include <stddef.h>

#include "controls/popup_arrow/popup_arrow_callbacks.h"
#include "controls/popup_arrow/popup_arrow_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "registry/named_values.h"
#include "support/default_behaviour.h"
#include "support/mouse_events.h"

namespace {

using namespace popup_arrow;
using registry::CountOf;

// Facing has no setter: the host reads and writes the field at its offset, so Draw must take any
// integer there.
constexpr PropertyEntry kProperties[] = {
    registry::Appearance("Facing", "Integer").Redrawn().DirectAt(offsetof(PopupArrowData, Facing))
        .Values(named_values::PopupFacing::kEntries),
};

// Not constexpr, because the host writes its event ids into these rows; the constant definition
// below holds only their address.
registry::EventRows<kEventRows> popupArrowEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

// Slots not assigned here keep what DefaultBehaviour gives them.
constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.offscreenRedraw = OffscreenRedraw;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("PopupArrow", sizeof(PopupArrowData), host::kClassFlagsBits4_6_7,
                                                  184, 185, 10, 10);
    d.properties = kProperties;
    d.propertyCount = CountOf(kProperties);
    // Rows and count must agree: both come from kEventRows, so an added event changes them
    // together.
    d.events = popupArrowEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &kBehaviour;
    return d;
}();

}  // namespace

// A copy of the record built at compile time: data in the file, written by the host.
ControlDefinition PopupArrowDefinition = kDefinition;
// Refers to the writable copy, not to kDefinition: Data finds the instance data through that same
// record, so what the host writes there must be what the callbacks read.
const registry::RegisteredClass PopupArrowClass = {&PopupArrowDefinition, nullptr};
