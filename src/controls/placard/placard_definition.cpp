// Definition record of the Placard class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable placardBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition PlacardDefinition = {
    kDefinitionVersion, "Placard", 12, 0x158, 186, 187, 64, 64,
    nullptr, 0, nullptr, 0, nullptr, 0, &placardBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
