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
#include "support/default_behaviour.h"

namespace {

using namespace little_arrows;
using registry::CountOf;
using registry::Declares;

constexpr PropertyEntry kUpDownArrowsProperties[] = {
    registry::Behavior("AcceptFocus", "Boolean").DirectAt(offsetof(LittleArrowsData, AcceptFocus)),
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
    BehaviourTable b = support::DefaultBehaviour();
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown<C>;
    b.mouseDrag = MouseDrag<C>;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus<C>;
    b.lostFocus = LostFocus<C>;
    b.keyDown = KeyDown<C>;
    b.offscreenRedraw = OffscreenRedraw;
    b.mouseExit = MouseExit;
    b.mouseMove = MouseMove;
    b.acceptFocus = AcceptFocus;
    return b;
}

constexpr BehaviourTable kLittleArrowsBehaviour = ArrowsBehaviour<kLittleArrowsClass>();
constexpr BehaviourTable kUpDownArrowsBehaviour = ArrowsBehaviour<kUpDownArrowsClass>();

constexpr ControlDefinition Arrows(const char* name, EventEntry* events, const BehaviourTable* behaviour) {
    ControlDefinition d =
        registry::NewDefinition(name, sizeof(LittleArrowsData), host::kClassFlagsBits4_6_7, 176, 177, 13, 23);
    d.events = events;
    d.eventCount = kEventRows;
    d.behaviour = behaviour;
    return d;
}

constexpr ControlDefinition kLittleArrows = Arrows("LittleArrows", littleArrowsEvents.rows, &kLittleArrowsBehaviour);

constexpr ControlDefinition kUpDownArrows = [] {
    ControlDefinition d = Arrows("UpDownArrows", upDownArrowsEvents.rows, &kUpDownArrowsBehaviour);
    d.properties = kUpDownArrowsProperties;
    d.propertyCount = CountOf(kUpDownArrowsProperties);
    return d;
}();

}  // namespace

// Copies of the records built at compile time: data in the file, written by the host.
ControlDefinition LittleArrowsDefinition = kLittleArrows;
ControlDefinition UpDownArrowsDefinition = kUpDownArrows;
const registry::RegisteredClass LittleArrowsClass = {&LittleArrowsDefinition, nullptr};
const registry::RegisteredClass UpDownArrowsClass = {&UpDownArrowsDefinition, nullptr};
