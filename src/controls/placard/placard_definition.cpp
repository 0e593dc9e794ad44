// Definition record of the Placard class.
#include <stddef.h>

#include "controls/placard/placard_callbacks.h"
#include "controls/placard/placard_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"
#include "support/mouse_events.h"

namespace {

using namespace placard;
using registry::CountOf;

// The host reads Value straight from the instance data, but a write goes through SetValue, which
// keeps only the low byte and invalidates the control: 256 would be stored as 0.
PropertyEntry placardProperties[] = {
    {"Initial State", "Value", "Boolean", host::kRowRedrawnAfterStore, DIRECT_ACCESS, RowProc(SetValue),
     offsetof(PlacardData, Value), nullptr, 0, nullptr},
};

// The mouse callbacks look their rows up in this same table through PlacardDefinition.events, so
// its order has to match the kMouse...Event indices.
registry::EventRows<kEventRows> placardEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

// No destructor and no open callback: the placard holds nothing.
BehaviourTable placardBehaviour = [] {
    // Zeroed first, so a slot not assigned below stays null.
    BehaviourTable b = {};
    b.construct = Construct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.close = support::CloseCallback;
    b.offscreenRedraw = OffscreenRedraw;
    b.specialBackground = SpecialBackground;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    return b;
}();

}  // namespace

ControlDefinition PlacardDefinition = [] {
    ControlDefinition d =
        registry::NewDefinition("Placard", sizeof(PlacardData), host::kClassFlagsPlacard, 186, 187, 64, 64);
    // The record keeps pointers to the tables, not copies, which is why they have static storage
    // and are not locals of this lambda.
    d.properties = placardProperties;
    d.propertyCount = CountOf(placardProperties);
    d.events = placardEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &placardBehaviour;
    return d;
}();
