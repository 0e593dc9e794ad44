// Definition record of the Placard class.
#include <stddef.h>

#include "controls/placard/placard_callbacks.h"
#include "controls/placard/placard_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/default_behaviour.h"
#include "support/mouse_events.h"

namespace {

using namespace placard;
using registry::CountOf;

constexpr PropertyEntry kProperties[] = {
    registry::InitialState("Value", "Boolean").Redrawn().ReadAt(offsetof(PlacardData, Value)).Setter(SetValue),
};

// The mouse callbacks look their rows up in this same table through PlacardDefinition.events, so
// its order has to match the kMouse...Event indices.
registry::EventRows<kEventRows> placardEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.open = nullptr;  // no destructor and no open callback: the placard holds nothing
    b.construct = Construct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.offscreenRedraw = OffscreenRedraw;
    b.specialBackground = SpecialBackground;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("Placard", sizeof(PlacardData), host::kClassFlagsBits3_4_6_8, 186,
                                                  187, 64, 64);
    d.properties = kProperties;
    d.propertyCount = CountOf(kProperties);
    d.events = placardEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &kBehaviour;
    return d;
}();

}  // namespace

// A copy of the record built at compile time: data in the file, written by the host.
ControlDefinition PlacardDefinition = kDefinition;
const registry::RegisteredClass PlacardClass = {&PlacardDefinition, nullptr};
