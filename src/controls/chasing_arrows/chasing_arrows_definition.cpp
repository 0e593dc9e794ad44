// Definition records of the ChasingArrows and ProgressWheel classes: the same wheel
// under two names, sharing one behaviour table.
#include "controls/chasing_arrows/chasing_arrows_callbacks.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

BehaviourTable chasingArrowsBehaviour = {
    chasing_arrows::Construct, chasing_arrows::Destruct, chasing_arrows::Redraw,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::OpenCallback, support::CloseCallback, chasing_arrows::Idle, chasing_arrows::OffscreenRedraw,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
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
