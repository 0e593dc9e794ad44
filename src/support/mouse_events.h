// Passing the mouse on to the user's handlers of events that take a point, such as
// MouseDown, MouseDrag and MouseUp, with the point made relative to the control's top-left
// corner.
#pragma once

#include "host/host_types.h"

struct EventEntry;

namespace support {

// Calls the handler attached to an event with a result, such as
// "MouseDown(X As Integer, Y As Integer) As Boolean" or the bevel button's MouseUp, with
// (x - left, y - top) and returns its result; false when no handler is attached.
HostBoolean FirePointEventWithResult(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

// The same for an event without a result, such as "MouseDrag(X As Integer, Y As Integer)".
void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

}  // namespace support
