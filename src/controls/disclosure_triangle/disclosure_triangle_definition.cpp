// Definition record of the DisclosureTriangle class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable disclosureTriangleBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition DisclosureTriangleDefinition = {
    kDefinitionVersion, "DisclosureTriangle", 24, 0xD0, 174, 175, 18, 18,
    nullptr, 0, nullptr, 0, nullptr, 0, &disclosureTriangleBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
