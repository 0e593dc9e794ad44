// Definition records of the LittleArrows and UpDownArrows classes: one behaviour table,
// one event table and one instance layout; only UpDownArrows has a property.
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
registry::EventRows<kEventRows> littleArrowsEvents = registry::MakeEventRows(kEventDeclarations);

BehaviourTable littleArrowsBehaviour = [] {
    BehaviourTable b = {};
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus;
    b.lostFocus = LostFocus;
    b.keyDown = KeyDown;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = OffscreenRedraw;
    b.mouseExit = MouseExit;
    b.mouseMove = MouseMove;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    b.acceptFocus = AcceptFocus;
    return b;
}();

constexpr ControlDefinition Arrows(const char* name) {
    ControlDefinition d =
        registry::NewDefinition(name, sizeof(LittleArrowsData), host::kClassFlagsPlain, 176, 177, 13, 23);
    d.events = littleArrowsEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &littleArrowsBehaviour;
    return d;
}

}  // namespace

ControlDefinition LittleArrowsDefinition = Arrows("LittleArrows");

ControlDefinition UpDownArrowsDefinition = [] {
    ControlDefinition d = Arrows("UpDownArrows");
    d.properties = upDownArrowsProperties;
    d.propertyCount = CountOf(upDownArrowsProperties);
    return d;
}();
