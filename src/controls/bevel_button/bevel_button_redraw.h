// The redraw slots of a BevelButton.
#pragma once

#include "host/host_types.h"

namespace bevel_button {

// Slot 2: draws at the control's bounds through the host's control graphics.
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
// Slot 12: draws into offscreen graphics, the bounds moved by the graphics' origin.
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);

}  // namespace bevel_button
