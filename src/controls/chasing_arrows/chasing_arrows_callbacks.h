// Behaviour callbacks shared by ChasingArrows and ProgressWheel.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

namespace chasing_arrows {

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL Idle(ControlInstance instance);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);

// The idle step's clock test: a step is due once the host tick is past lastStepTick + 1
// (unsigned, the sum wrapping modulo 2^32).
bool StepDue(uint32_t lastStepTick, uint32_t now);

}  // namespace chasing_arrows
