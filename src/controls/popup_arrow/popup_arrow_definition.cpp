// Definition record of the PopupArrow class.
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable popupArrowBehaviour = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::CloseCallback, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition PopupArrowDefinition = {
    kDefinitionVersion, "PopupArrow", 12, 0xD0, 184, 185, 10, 10,
    nullptr, 0, nullptr, 0, nullptr, 0, &popupArrowBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
