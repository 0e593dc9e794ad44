// Behaviour callbacks and the property setter of the ImageWell class.
#pragma once

#include <stdint.h>

#include "host/host_types.h"
#include "registry/control_definitions.h"
#include "support/mouse_events.h"

namespace image_well {

// Event rows of the definition: the mouse events as they come.
typedef support::MouseEventRow EventRow;
using support::kMouseDownEvent;
using support::kMouseDragEvent;
using support::kMouseUpEvent;
const int kEventRows = support::kMouseEventRows;

inline const EventEntry& Event(EventRow row) { return ImageWellDefinition.events[row]; }

void QORA_CALL Destruct(ControlInstance instance);
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics);
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics);

// Setter of the Image property: keeps one lock on the new picture and its description.
void QORA_CALL SetImage(ControlInstance instance, int32_t param, HostObject picture);

}  // namespace image_well
