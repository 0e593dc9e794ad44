// The host entries the resolver hands out, and the handlers that GetEventInstance,
// GetInterfaceRoutine and QORALoadGlobalMethod return.
#pragma once

#include <stdint.h>

namespace harness {

// Address of the emulated entry of that name, or null when the host has no such entry.
void* EntryAddress(const char* name);

// The recording handler of one event identifier.
void* EventHandler(uint32_t eventId);

}  // namespace harness
