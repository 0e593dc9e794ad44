/*
 * Plays a click through the two mouse slots the caller passes in, blocking the thread between
 * them.
 */
#include "support/keyboard_click.h"

#include "host/host_binding.h"
#include "support/control_services.h"

namespace support {

void ClickAtCentre(ControlInstance instance, MouseDownSlot mouseDown, MouseUpSlot mouseUp, int32_t modifiers) {
    const HostRect bounds = host::ControlBounds(instance);
    // The sum is taken as int and the half is dropped: left 10 and right 25 give 17.
    const int32_t cx = (bounds.left + bounds.right) / 2;
    const int32_t cy = (bounds.top + bounds.bottom) / 2;
    mouseDown(instance, cx, cy, modifiers);
    Pause(10);
    mouseUp(instance, cx, cy);
}

}  // namespace support
