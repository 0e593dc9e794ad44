// Definition record of the BevelButton class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable bevelButtonBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition BevelButtonDefinition = {
    kDefinitionVersion, "BevelButton", 152, 0x1D8, 172, 173, 60, 22,
    nullptr, 0, nullptr, 0, nullptr, 0, &bevelButtonBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
