// Definition records of the LittleArrows and UpDownArrows classes: one behaviour table,
// one event table and one instance layout; only UpDownArrows has a property.
#include <stddef.h>

#include "controls/little_arrows/little_arrows_callbacks.h"
#include "controls/little_arrows/little_arrows_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

PropertyEntry upDownArrowsProperties[] = {
    {"Behavior", "AcceptFocus", "Boolean", 0, DIRECT_ACCESS, DIRECT_ACCESS, offsetof(LittleArrowsData, AcceptFocus),
     nullptr, 0, nullptr},
};

// Row order is fixed by little_arrows::EventRow.
EventEntry littleArrowsEvents[] = {
    {"Up", 0},
    {"Down", 0},
    {"GainedFocus", 0},
    {"LostFocus", 0},
};

BehaviourTable littleArrowsBehaviour = {
    little_arrows::Construct,        // 0
    little_arrows::Destruct,         // 1
    little_arrows::Redraw,           // 2
    little_arrows::MouseDown,        // 3
    little_arrows::MouseDrag,        // 4
    little_arrows::MouseUp,          // 5
    little_arrows::GainedFocus,      // 6
    little_arrows::LostFocus,        // 7
    little_arrows::KeyDown,          // 8
    support::OpenCallback,           // 9
    support::CloseCallback,          // 10
    nullptr,                         // 11 idle
    little_arrows::OffscreenRedraw,  // 12
    nullptr, nullptr, nullptr, nullptr,  // 13-16
    little_arrows::MouseExit,        // 17
    little_arrows::MouseMove,        // 18
    support::StateChangedCallback,   // 19
    nullptr,                         // 20 action
    support::NativeHandleCallback,   // 21
    nullptr, nullptr, nullptr,       // 22-24
    little_arrows::AcceptFocus,      // 25
    nullptr, nullptr,                // 26-27
};

}  // namespace

ControlDefinition LittleArrowsDefinition = {
    kDefinitionVersion, "LittleArrows", sizeof(LittleArrowsData), 0xD0, 176, 177, 13, 23,
    nullptr, 0, nullptr, 0, littleArrowsEvents, 4, &littleArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};

ControlDefinition UpDownArrowsDefinition = {
    kDefinitionVersion, "UpDownArrows", sizeof(LittleArrowsData), 0xD0, 176, 177, 13, 23,
    upDownArrowsProperties, 1, nullptr, 0, littleArrowsEvents, 4, &littleArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
