// Definition record of the DisclosureTriangle class.
#include <stddef.h>

#include "controls/disclosure_triangle/disclosure_triangle_callbacks.h"
#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

using namespace disclosure_triangle;
using registry::CountOf;
using registry::Declares;

// The host shows its own texts for these, one per host::TriangleFacing.
const char* const facingNames[] = {"=#497", "=#498"};

// All three properties are read straight from the instance data at the offset in their row, but
// writes differ. Value goes through SetValue, which reduces it to 0 or 1, fires Action and asks
// for a repaint. Facing is stored directly and relies on its row flag for the redraw. AcceptFocus
// is stored directly with no redraw flag, since no drawing depends on it.
PropertyEntry disclosureTriangleProperties[] = {
    {"Initial State", "Value", "Boolean", host::kRowFlagsNone, DIRECT_ACCESS, RowProc(SetValue),
     offsetof(DisclosureTriangleData, Value), nullptr, 0, nullptr},
    {"Appearance", "Facing", "Integer", host::kRowRedrawnAfterStore, DIRECT_ACCESS, DIRECT_ACCESS,
     offsetof(DisclosureTriangleData, Facing), nullptr, CountOf(facingNames), facingNames},
    {"Behavior", "AcceptFocus", "Boolean", host::kRowFlagsNone, DIRECT_ACCESS, DIRECT_ACCESS,
     offsetof(DisclosureTriangleData, AcceptFocus), nullptr, 0, nullptr},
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

// SetValue has no slot here because it is reached through its property row. Slots not assigned
// stay zero.
BehaviourTable disclosureTriangleBehaviour = [] {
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
    b.mouseEnter = MouseEnter;
    b.mouseExit = MouseExit;
    b.stateChanged = support::StateChangedCallback;
    b.action = Action;
    b.nativeHandle = support::NativeHandleCallback;
    b.acceptFocus = AcceptFocus;
    return b;
}();

}  // namespace

ControlDefinition DisclosureTriangleDefinition = [] {
    ControlDefinition d = registry::NewDefinition("DisclosureTriangle", sizeof(DisclosureTriangleData),
                                                  host::kClassFlagsPlain, 174, 175, 18, 18);
    // The record points at the tables above rather than holding them, so they must live as long as
    // it does. The property count is taken from the array, so a new row needs no second edit here.
    d.properties = disclosureTriangleProperties;
    d.propertyCount = CountOf(disclosureTriangleProperties);
    d.events = disclosureTriangleEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &disclosureTriangleBehaviour;
    return d;
}();
