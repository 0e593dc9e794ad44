// Behaviour callbacks and the Value setter of the Placard class.
#pragma once

#include "host/host_types.h"
#include "registry/control_definitions.h"
#include "support/mouse_events.h"

namespace placard {

// Event rows of the definition: the mouse events as they come.
typedef support::MouseEventRow EventRow;
using support::kMouseDownEvent;
using support::kMouseDragEvent;
using support::kMouseUpEvent;
const int kEventRows = support::kMouseEventRows;

inline const EventEntry& Event(EventRow row) { return PlacardDefinition.events[row]; }

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL SpecialBackground(ControlInstance instance);

void QORA_CALL SetValue(ControlInstance instance, int32_t param, int32_t value);

}  // namespace placard
