// Definition record of the ImageWell class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable imageWellBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition ImageWellDefinition = {
    kDefinitionVersion, "ImageWell", 32, 0x1D8, 182, 183, 32, 32,
    nullptr, 0, nullptr, 0, nullptr, 0, &imageWellBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
