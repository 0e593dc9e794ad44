// Definition record of the Separator class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable separatorBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition SeparatorDefinition = {
    kDefinitionVersion, "Separator", 4, 0xD0, 180, 181, 64, 4,
    nullptr, 0, nullptr, 0, nullptr, 0, &separatorBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
