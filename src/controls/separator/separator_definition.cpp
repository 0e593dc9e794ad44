// Definition record of the Separator class.
#include "controls/separator/separator_callbacks.h"
#include "controls/separator/separator_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable separatorBehaviour = {
    separator::Construct,             // 0
    separator::Destruct,              // 1
    separator::Redraw,                // 2
    nullptr, nullptr, nullptr,        // 3-5 mouse down, drag, up
    nullptr, nullptr, nullptr,        // 6-8 gained focus, lost focus, key down
    support::OpenCallback,            // 9
    support::CloseCallback,           // 10
    nullptr,                          // 11 idle
    separator::OffscreenRedraw,       // 12
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 13-18
    support::StateChangedCallback,    // 19
    nullptr,                          // 20 action
    support::NativeHandleCallback,    // 21
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 22-27
};

}  // namespace

ControlDefinition SeparatorDefinition = {
    kDefinitionVersion, "Separator", sizeof(SeparatorData), 0xD0, 180, 181, 64, 4,
    nullptr, 0, nullptr, 0, nullptr, 0, &separatorBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
