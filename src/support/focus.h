// Keyboard focus as every focusable class keeps it.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

struct EventEntry;

namespace support {

// Notes a gained or lost focus in hasFocus, asks for a redraw to show it and fires the
// class's focus event; nothing at all while the host's AcceptFocus field is false.
void NoteFocus(ControlInstance instance, uint8_t acceptFocus, uint8_t& hasFocus, bool gained, const EventEntry& event);

}  // namespace support
