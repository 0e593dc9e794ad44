// Firing an event whose handler takes the instance alone, such as "Up" or "GotFocus".
#pragma once

#include "host/host_types.h"

struct EventEntry;

namespace support {

// Calls the handler the user attached to the event row; nothing happens when there is none.
void FireEvent(ControlInstance instance, const EventEntry& event);

}  // namespace support
