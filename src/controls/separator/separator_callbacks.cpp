#include "controls/separator/separator_callbacks.h"

#include "controls/separator/draw_separator.h"
#include "host/host_binding.h"
#include "theme/theme_binding.h"

namespace separator {

void QORA_CALL Construct(ControlInstance) { theme::Load(); }

void QORA_CALL Destruct(ControlInstance) { theme::Release(); }

// The highlight line lies one pixel past the middle, so a separator one pixel thin puts it
// on the row (or column) just outside its bounds, as the classic look has it. Empty
// bounds, or bounds of negative size, hold no separator at all: both lines would lie
// outside the control.
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    const HostRect bounds = host::ControlBounds(instance);
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
    DrawSeparator(graphics, bounds);
}

// Offscreen the bounds are used as they are, not shifted by the graphics origin.
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) { Redraw(instance, graphics); }

}  // namespace separator
