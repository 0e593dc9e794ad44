// Firing the events of the host language that the user's code attached to a control.
#pragma once

#include "host/host_types.h"

struct EventEntry;

namespace support {

// Calls the handler attached to an event declared with two Integer coordinates and no
// result; nothing happens when no handler is attached.
void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

// The same for an event declared "As Boolean": the handler's answer, or false when no
// handler is attached.
bool AskPointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

}  // namespace support
