// Definition record of the DisclosureTriangle class.
#include <stddef.h>

#include "controls/disclosure_triangle/disclosure_triangle_callbacks.h"
#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

// The host shows its own texts for these: closed points right, closed points left.
const char* const facingNames[] = {"=#497", "=#498"};

PropertyEntry disclosureTriangleProperties[] = {
    {"Initial State", "Value", "Boolean", 0, DIRECT_ACCESS, RowProc(disclosure_triangle::SetValue),
     offsetof(DisclosureTriangleData, value), nullptr, 0, nullptr},
    {"Appearance", "Facing", "Integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, offsetof(DisclosureTriangleData, facing),
     nullptr, 2, facingNames},
    {"Behavior", "AcceptFocus", "Boolean", 0, DIRECT_ACCESS, DIRECT_ACCESS,
     offsetof(DisclosureTriangleData, acceptFocus), nullptr, 0, nullptr},
};

// Each handler is called with the instance alone.
EventEntry disclosureTriangleEvents[] = {
    {"Action", 0},
    {"GotFocus", 0},
    {"LostFocus", 0},
};

BehaviourTable disclosureTriangleBehaviour = {
    disclosure_triangle::Construct,        // 0
    disclosure_triangle::Destruct,         // 1
    disclosure_triangle::Redraw,           // 2
    disclosure_triangle::MouseDown,        // 3
    disclosure_triangle::MouseDrag,        // 4
    disclosure_triangle::MouseUp,          // 5
    disclosure_triangle::GainedFocus,      // 6
    disclosure_triangle::LostFocus,        // 7
    disclosure_triangle::KeyDown,          // 8
    support::OpenCallback,                 // 9
    support::CloseCallback,                // 10
    nullptr,                               // 11 idle
    disclosure_triangle::OffscreenRedraw,  // 12
    nullptr, nullptr, nullptr,             // 13-15
    disclosure_triangle::MouseEnter,       // 16
    disclosure_triangle::MouseExit,        // 17
    nullptr,                               // 18 mouse move
    support::StateChangedCallback,         // 19
    disclosure_triangle::Action,           // 20
    support::NativeHandleCallback,         // 21
    nullptr, nullptr, nullptr,             // 22-24
    disclosure_triangle::AcceptFocus,      // 25
    nullptr, nullptr,                      // 26-27
};

}  // namespace

ControlDefinition DisclosureTriangleDefinition = {
    kDefinitionVersion, "DisclosureTriangle", sizeof(DisclosureTriangleData), 0xD0, 174, 175, 18, 18,
    disclosureTriangleProperties, 3, nullptr, 0, disclosureTriangleEvents, 3, &disclosureTriangleBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
