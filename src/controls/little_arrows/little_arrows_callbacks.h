// The behaviour callbacks shared by LittleArrows and UpDownArrows.
#pragma once

#include "host/host_types.h"

namespace little_arrows {

// Event rows, shared by both definitions, in this order.
enum EventRow { kUpEvent, kDownEvent, kGainedFocusEvent, kLostFocusEvent, kEventRows };

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL GainedFocus(ControlInstance instance);
void QORA_CALL LostFocus(ControlInstance instance);
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t keyCode, int32_t modifiers);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL MouseExit(ControlInstance instance);
void QORA_CALL MouseMove(ControlInstance instance, int32_t x, int32_t y);
HostBoolean QORA_CALL AcceptFocus(ControlInstance instance);

}  // namespace little_arrows
