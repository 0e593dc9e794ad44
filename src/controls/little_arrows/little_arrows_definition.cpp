// Definition records of the LittleArrows and UpDownArrows classes: one instance layout and
// behaviour tables with the same slots; each class has its own event table with the same
// rows, so that the identifiers the host writes into one never stand for the other's.
// Only UpDownArrows has a property.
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
EventEntry upDownArrowsEvents[] = {
    {"Up", 0},
    {"Down", 0},
    {"GainedFocus", 0},
    {"LostFocus", 0},
};

template <little_arrows::ArrowsClass C>
BehaviourTable ArrowsBehaviour() {
    return {
        little_arrows::Construct,        // 0
        little_arrows::Destruct,         // 1
        little_arrows::Redraw,           // 2
        little_arrows::MouseDown<C>,     // 3
        little_arrows::MouseDrag<C>,     // 4
        little_arrows::MouseUp,          // 5
        little_arrows::GainedFocus<C>,   // 6
        little_arrows::LostFocus<C>,     // 7
        little_arrows::KeyDown<C>,       // 8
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
}

BehaviourTable littleArrowsBehaviour = ArrowsBehaviour<little_arrows::kLittleArrowsClass>();
BehaviourTable upDownArrowsBehaviour = ArrowsBehaviour<little_arrows::kUpDownArrowsClass>();

}  // namespace

ControlDefinition LittleArrowsDefinition = {
    kDefinitionVersion, "LittleArrows", sizeof(LittleArrowsData), 0xD0, 176, 177, 13, 23,
    nullptr, 0, nullptr, 0, littleArrowsEvents, 4, &littleArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};

ControlDefinition UpDownArrowsDefinition = {
    kDefinitionVersion, "UpDownArrows", sizeof(LittleArrowsData), 0xD0, 176, 177, 13, 23,
    upDownArrowsProperties, 1, nullptr, 0, upDownArrowsEvents, 4, &upDownArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
