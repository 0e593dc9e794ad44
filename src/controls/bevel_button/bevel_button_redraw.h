// The redraw slots of a BevelButton and its drawing at once, outside the host's redraw.
#pragma once

#include "host/host_types.h"

namespace bevel_button {

// Slot 2: draws at the control's bounds through the host's control graphics.
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
// Slot 12: draws into offscreen graphics, the bounds moved by the graphics' origin.
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);

// Shows a change at once, during mouse tracking and around the pop-up menu: draws
// through control graphics borrowed from the host, at the current bounds.
void DrawAtOnce(ControlInstance instance);

}  // namespace bevel_button
