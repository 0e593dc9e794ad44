// Definition record of the DisclosureTriangle class.
#include <stddef.h>

#include "controls/disclosure_triangle/disclosure_triangle_callbacks.h"
#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "registry/named_values.h"
#include "support/default_behaviour.h"

namespace {

using namespace disclosure_triangle;
using registry::CountOf;
using registry::Declares;

constexpr PropertyEntry kProperties[] = {
    registry::InitialState("Value", "Boolean").ReadAt(offsetof(DisclosureTriangleData, Value)).Setter(SetValue),
    registry::Appearance("Facing", "Integer").Redrawn().DirectAt(offsetof(DisclosureTriangleData, Facing))
        .Values(named_values::TriangleFacing::kEntries),
    registry::Behavior("AcceptFocus", "Boolean").DirectAt(offsetof(DisclosureTriangleData, AcceptFocus)),
};

// Each handler is called with the instance alone.
constexpr const char* kEventDeclarations[] = {"Action", "GotFocus", "LostFocus"};
static_assert(CountOf(kEventDeclarations) == kEventRows, "one declaration per event row");
// The callbacks pick an event by its row number, so names listed in another order would run the
// wrong handler. These checks stop the build instead.
static_assert(Declares(kEventDeclarations[kActionEvent], "Action") &&
                  Declares(kEventDeclarations[kGotFocusEvent], "GotFocus") &&
                  Declares(kEventDeclarations[kLostFocusEvent], "LostFocus"),
              "event rows in the order of disclosure_triangle::EventRow");
registry::EventRows<kEventRows> disclosureTriangleEvents = registry::MakeEventRows(kEventDeclarations);

constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus;
    b.lostFocus = LostFocus;
    b.keyDown = KeyDown;
    b.offscreenRedraw = OffscreenRedraw;
    b.mouseEnter = MouseEnter;
    b.mouseExit = MouseExit;
    b.action = Action;
    b.acceptFocus = AcceptFocus;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("DisclosureTriangle", sizeof(DisclosureTriangleData),
                                                  host::kClassFlagsBits4_6_7, 174, 175, 18, 18);
    d.properties = kProperties;
    d.propertyCount = CountOf(kProperties);
    d.events = disclosureTriangleEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &kBehaviour;
    return d;
}();

}  // namespace

// A copy of the record built at compile time: data in the file, written by the host.
ControlDefinition DisclosureTriangleDefinition = kDefinition;
const registry::RegisteredClass DisclosureTriangleClass = {&DisclosureTriangleDefinition, nullptr};
