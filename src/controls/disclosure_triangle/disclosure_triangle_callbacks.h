// Behaviour callbacks of the DisclosureTriangle class, one per slot, and its Value setter.
#pragma once

#include "host/host_types.h"
#include "registry/control_definitions.h"

namespace disclosure_triangle {

// Event rows of the definition, in this order.
enum EventRow { kActionEvent, kGotFocusEvent, kLostFocusEvent, kEventRows };

inline const EventEntry& Event(EventRow row) { return DisclosureTriangleDefinition.events[row]; }

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL GainedFocus(ControlInstance instance);
void QORA_CALL LostFocus(ControlInstance instance);
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t keyCode, int32_t modifiers);
void QORA_CALL MouseEnter(ControlInstance instance);
void QORA_CALL MouseExit(ControlInstance instance);
void QORA_CALL Action(ControlInstance instance, int32_t value);
HostBoolean QORA_CALL AcceptFocus(ControlInstance instance);

// Stores the new value, then fires Action whether or not it changed.
void QORA_CALL SetValue(ControlInstance instance, int32_t param, int32_t value);

}  // namespace disclosure_triangle
