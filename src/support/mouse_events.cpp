/*
 * Turns a point in the same coordinates as the control's bounds into one relative to its top-left
 * corner and hands it to the attached handler. The bounds are read afresh at each firing, before
 * the handler runs, so a handler that moves the control does not affect the point it receives.
 */
#include "support/mouse_events.h"

#include "host/host_binding.h"
#include "registry/definition_records.h"
#include "support/trace.h"

namespace support {
namespace {

typedef HostBoolean(QORA_CALL* BooleanPointHandler)(ControlInstance, int32_t, int32_t);
typedef void(QORA_CALL* PointHandler)(ControlInstance, int32_t, int32_t);

}  // namespace

HostBoolean FirePointEventWithResult(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    const HostRect bounds = host::ControlBounds(instance);
    auto handler = reinterpret_cast<BooleanPointHandler>(host::GetEventInstance(instance, event.hostId));
    CLASSIC_TRACE("%p fires %s at %d,%d%s", instance, event.declaration, x - bounds.left, y - bounds.top,
                  handler ? "" : " (no handler)");
    if (!handler) return 0;
    // With left at 100, x 105 arrives as 5, and x 95, outside the control, as -5.
    const HostBoolean result = handler(instance, x - bounds.left, y - bounds.top);
    CLASSIC_TRACE("%p handler answered %d", instance, result);
    return result;
}

void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    const HostRect bounds = host::ControlBounds(instance);
    auto handler = reinterpret_cast<PointHandler>(host::GetEventInstance(instance, event.hostId));
    CLASSIC_TRACE("%p fires %s at %d,%d%s", instance, event.declaration, x - bounds.left, y - bounds.top,
                  handler ? "" : " (no handler)");
    // Nothing is clamped, so a drag beyond the left or top edge reports negative coordinates.
    if (handler) handler(instance, x - bounds.left, y - bounds.top);
}

}  // namespace support
