// Definition record of the LittleArrows class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable littleArrowsBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition LittleArrowsDefinition = {
    kDefinitionVersion, "LittleArrows", 24, 0xD0, 176, 177, 13, 23,
    nullptr, 0, nullptr, 0, nullptr, 0, &littleArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};

ControlDefinition UpDownArrowsDefinition = {
    kDefinitionVersion, "UpDownArrows", 24, 0xD0, 176, 177, 13, 23,
    nullptr, 0, nullptr, 0, nullptr, 0, &littleArrowsBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
