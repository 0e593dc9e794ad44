// Definition record of the ImageWell class.
#include <stddef.h>

#include "controls/image_well/image_well_callbacks.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"
#include "support/mouse_events.h"

namespace {

using namespace image_well;
using registry::CountOf;

// Reads of Image go straight to the field at its offset, while writes go through SetImage, since a
// plain store would leave the lock and description with the old picture.
PropertyEntry imageWellProperties[] = {
    {"Appearance", "Image", "Picture", host::kRowRedrawnAfterStore, DIRECT_ACCESS, RowProc(SetImage),
     offsetof(ImageWellData, Image), nullptr, 0, nullptr},
};

// The rows must keep the order of EventRow, because the mouse callbacks index this table by it.
registry::EventRows<kEventRows> imageWellEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

// Slots not assigned here stay null from the empty initialiser, construct among them: this class
// runs no code of its own when an instance is made.
BehaviourTable imageWellBehaviour = [] {
    BehaviourTable b = {};
    b.destruct = Destruct;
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

// The record keeps pointers to the tables above, so they need static lifetime and must stay
// writable.
ControlDefinition ImageWellDefinition = [] {
    ControlDefinition d = registry::NewDefinition("ImageWell", sizeof(ImageWellData),
                                                  host::kClassFlagsBevelButtonAndImageWell, 182, 183, 32, 32);
    d.properties = imageWellProperties;
    d.propertyCount = CountOf(imageWellProperties);
    d.events = imageWellEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &imageWellBehaviour;
    return d;
}();
