/*
 * Stores the new focus state before it asks for the redraw and fires the event, so the handler
 * already finds hasFocus updated.
 */
#include "support/focus.h"

#include "host/host_binding.h"
#include "support/event_firing.h"

namespace support {

void NoteFocus(ControlInstance instance, uint8_t acceptFocus, uint8_t& hasFocus, bool gained, const EventEntry& event) {
    if (!acceptFocus) return;
    hasFocus = gained ? 1 : 0;
    host::QORAInvalidateControl(instance);
    FireEvent(instance, event);
}

}  // namespace support
