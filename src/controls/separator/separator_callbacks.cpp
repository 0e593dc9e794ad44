#include "controls/separator/separator_callbacks.h"

#include "controls/separator/draw_separator.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"
#include "theme/theme_binding.h"

namespace separator {
namespace {

void Draw(const support::GraphicsLease& lease) {
    const HostRect& bounds = lease.Bounds();
    if (!lease.Dc() || bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
    DrawSeparator(lease.Dc(), support::ToRect(bounds));
}

}  // namespace

// The separator draws no themed part, yet each placed one holds a reference on the
// visual-styles library for its life, as every control of the themed classes does: the
// library then stays mapped while any of these controls lives, so themed controls coming
// and going on a window that keeps its separators do not unmap it and map it again
// (and run its start-up once more) each time the last of them goes.
void QORA_CALL Construct(ControlInstance) { theme::Load(); }

void QORA_CALL Destruct(ControlInstance) { theme::Release(); }

// The highlight line lies one pixel past the middle, so a separator one pixel thin puts it
// on the row (or column) just outside its bounds, as the classic look has it. Empty
// bounds, or bounds of negative size, hold no separator at all: both lines would lie
// outside the control.
void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    Draw(support::GraphicsLease(instance, graphics, support::kGivenOnly));
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven, support::kGivenOnly));
}

}  // namespace separator
