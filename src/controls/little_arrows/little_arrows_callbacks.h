// The behaviour callbacks of LittleArrows and UpDownArrows. Each class has its own event
// table, whose identifier words the host writes at registration; the callbacks that fire
// events are made per class, so that each looks its handlers up in its own table.
#pragma once

#include "host/host_types.h"
#include "registry/control_definitions.h"

namespace little_arrows {

// Event rows, the same in both definitions, in this order.
enum EventRow { kUpEvent, kDownEvent, kGainedFocusEvent, kLostFocusEvent, kEventRows };

// The class a callback serves: which definition's event table it fires from.
enum ArrowsClass { kLittleArrowsClass, kUpDownArrowsClass };

inline const EventEntry& Event(ArrowsClass c, EventRow row) {
    return (c == kUpDownArrowsClass ? UpDownArrowsDefinition : LittleArrowsDefinition).events[row];
}

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
template <ArrowsClass C>
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
template <ArrowsClass C>
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
template <ArrowsClass C>
void QORA_CALL GainedFocus(ControlInstance instance);
template <ArrowsClass C>
void QORA_CALL LostFocus(ControlInstance instance);
template <ArrowsClass C>
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t keyCode, int32_t modifiers);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL MouseExit(ControlInstance instance);
void QORA_CALL MouseMove(ControlInstance instance, int32_t x, int32_t y);
HostBoolean QORA_CALL AcceptFocus(ControlInstance instance);

}  // namespace little_arrows
