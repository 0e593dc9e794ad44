// A click made from the keyboard: the control's own mouse slots run at the centre of its
// bounds, with the pressed look shown for a moment in between.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

namespace support {

typedef HostBoolean(QORA_CALL* MouseDownSlot)(ControlInstance, int32_t x, int32_t y, int32_t modifiers);
typedef void(QORA_CALL* MouseUpSlot)(ControlInstance, int32_t x, int32_t y);

// Mouse down at ((left + right) / 2, (top + bottom) / 2), a 10 ms pause, mouse up there.
// The mouse down's result is not used.
void ClickAtCentre(ControlInstance instance, MouseDownSlot mouseDown, MouseUpSlot mouseUp, int32_t modifiers);

}  // namespace support
