// Behaviour callbacks of the Separator class, one per slot.
#pragma once

#include "host/host_types.h"

namespace separator {

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);

}  // namespace separator
