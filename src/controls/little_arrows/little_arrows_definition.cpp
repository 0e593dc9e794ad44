// Definition records of the LittleArrows and UpDownArrows classes: one instance layout and
// behaviour tables with the same slots; each class has its own event table with the same
// rows, so that the identifiers the host writes into one never stand for the other's.
// Only UpDownArrows has a property.
#include <stddef.h>

#include "controls/little_arrows/little_arrows_callbacks.h"
#include "controls/little_arrows/little_arrows_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

using namespace little_arrows;
using registry::CountOf;
using registry::Declares;

PropertyEntry upDownArrowsProperties[] = {
    {"Behavior", "AcceptFocus", "Boolean", host::kRowFlagsNone, DIRECT_ACCESS, DIRECT_ACCESS,
     offsetof(LittleArrowsData, AcceptFocus), nullptr, 0, nullptr},
};

constexpr const char* kEventDeclarations[] = {"Up", "Down", "GainedFocus", "LostFocus"};
static_assert(CountOf(kEventDeclarations) == kEventRows, "one declaration per event row");
static_assert(Declares(kEventDeclarations[kUpEvent], "Up") && Declares(kEventDeclarations[kDownEvent], "Down") &&
                  Declares(kEventDeclarations[kGainedFocusEvent], "GainedFocus") &&
                  Declares(kEventDeclarations[kLostFocusEvent], "LostFocus"),
              "event rows in the order of little_arrows::EventRow");
// One table per class: the host writes its own event ids into each.
registry::EventRows<kEventRows> littleArrowsEvents = registry::MakeEventRows(kEventDeclarations);
registry::EventRows<kEventRows> upDownArrowsEvents = registry::MakeEventRows(kEventDeclarations);

template <ArrowsClass C>
constexpr BehaviourTable ArrowsBehaviour() {
    BehaviourTable b = {};
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown<C>;
    b.mouseDrag = MouseDrag<C>;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus<C>;
    b.lostFocus = LostFocus<C>;
    b.keyDown = KeyDown<C>;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = OffscreenRedraw;
    b.mouseExit = MouseExit;
    b.mouseMove = MouseMove;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    b.acceptFocus = AcceptFocus;
    return b;
}

BehaviourTable littleArrowsBehaviour = ArrowsBehaviour<kLittleArrowsClass>();
BehaviourTable upDownArrowsBehaviour = ArrowsBehaviour<kUpDownArrowsClass>();

constexpr ControlDefinition Arrows(const char* name, EventEntry* events, BehaviourTable* behaviour) {
    ControlDefinition d =
        registry::NewDefinition(name, sizeof(LittleArrowsData), host::kClassFlagsPlain, 176, 177, 13, 23);
    d.events = events;
    d.eventCount = kEventRows;
    d.behaviour = behaviour;
    return d;
}

}  // namespace

ControlDefinition LittleArrowsDefinition = Arrows("LittleArrows", littleArrowsEvents.rows, &littleArrowsBehaviour);

ControlDefinition UpDownArrowsDefinition = [] {
    ControlDefinition d = Arrows("UpDownArrows", upDownArrowsEvents.rows, &upDownArrowsBehaviour);
    d.properties = upDownArrowsProperties;
    d.propertyCount = CountOf(upDownArrowsProperties);
    return d;
}();
