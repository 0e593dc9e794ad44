/*
 * Obtains the device context for one drawing and places the control's bounds in its coordinates.
 * Both constructors return early on a refusal, leaving the context null; otherwise they settle the
 * bounds, then Take picks given or borrowed graphics. The destructor ends the loan.
 */
#include "support/graphics_lease.h"

#include "host/host_binding.h"
#include "support/trace.h"

namespace support {

bool GraphicsLease::Refused(ControlInstance instance, HostGraphics given, WithoutGraphics without) {
    if (given || without == kBorrowControlGraphics) return false;
    CLASSIC_TRACE("%p draws nothing: the host gave no graphics", instance);
    return true;
}

GraphicsLease::GraphicsLease(ControlInstance instance, HostGraphics given, WithoutGraphics without) {
    if (Refused(instance, given, without)) return;
    bounds_ = host::ControlBounds(instance);
    deviceShift_ = {-bounds_.left, -bounds_.top};
    Take(instance, given);
}

GraphicsLease::GraphicsLease(ControlInstance instance, HostGraphics given, OffscreenBounds placement,
                             WithoutGraphics without) {
    if (Refused(instance, given, without)) return;
    bounds_ = host::ControlBounds(instance);
    // Borrowed graphics make this a plain redraw, so placement is ignored; for given offscreen
    // graphics the device shift stays zero.
    if (!given) {
        deviceShift_ = {-bounds_.left, -bounds_.top};
        Take(instance, given);
        return;
    }
    if (placement == OffscreenBounds::kShiftedByOrigin) {
        int32_t x = 0, y = 0;
        // With left 100 and an origin x of 30, left becomes 70; right moves equally, keeping the
        // width.
        host::QORAGetGraphicsOrigin(given, &x, &y);
        bounds_.left = static_cast<int16_t>(bounds_.left - x);
        bounds_.right = static_cast<int16_t>(bounds_.right - x);
        bounds_.top = static_cast<int16_t>(bounds_.top - y);
        bounds_.bottom = static_cast<int16_t>(bounds_.bottom - y);
    }
    Take(instance, given);
}

void GraphicsLease::Take(ControlInstance instance, HostGraphics given) {
    borrowed_ = given == nullptr;
    graphics_ = borrowed_ ? host::QORAGetControlGraphics(instance) : given;
    if (graphics_) dc_ = host::QORAGraphicsDC(graphics_);
    if (!dc_) CLASSIC_TRACE("%p draws nothing: the host gave no %s", instance, graphics_ ? "device context" : "graphics");
}

GraphicsLease::~GraphicsLease() {
    // Graphics passed in by the host are not unlocked here; after a refusal borrowed_ is still
    // false.
    if (borrowed_ && graphics_) host::QORAUnlockObject(graphics_);
}

}  // namespace support
