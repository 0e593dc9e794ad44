// Passing the mouse on to the user's MouseDown, MouseDrag and MouseUp handlers, with the
// point made relative to the control's top-left corner.
#pragma once

#include "host/host_types.h"

struct EventEntry;

namespace support {

// Calls the handler attached to a boolean event such as
// "MouseDown(X As Integer, Y As Integer) As Boolean" with (x - left, y - top) and returns
// its result; false when no handler is attached.
HostBoolean FireMouseDown(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

// The same for an event without a result, such as "MouseDrag(X As Integer, Y As Integer)".
void FireMouseEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

}  // namespace support
