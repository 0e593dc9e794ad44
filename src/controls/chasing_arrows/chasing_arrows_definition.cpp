// Definition record of the ChasingArrows class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable chasingArrowsBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition ChasingArrowsDefinition = {
    kDefinitionVersion, "ChasingArrows", 20, 0xD0, 178, 179, 16, 16,
    nullptr, 0, nullptr, 0, nullptr, 0, &chasingArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};

ControlDefinition ProgressWheelDefinition = {
    kDefinitionVersion, "ProgressWheel", 20, 0xD0, 178, 179, 16, 16,
    nullptr, 0, nullptr, 0, nullptr, 0, &chasingArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
