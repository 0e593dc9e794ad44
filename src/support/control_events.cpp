/*
 * Looks up the attached handler anew at each firing and passes the point on exactly as the caller
 * gave it, with no shift to the control's corner.
 */
#include "support/control_events.h"

#include "host/host_binding.h"

namespace support {
namespace {

typedef void(QORA_CALL* PointHandler)(ControlInstance, int32_t, int32_t);
typedef HostBoolean(QORA_CALL* PointQueryHandler)(ControlInstance, int32_t, int32_t);

}  // namespace

void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    if (auto handler = reinterpret_cast<PointHandler>(host::GetEventInstance(instance, &event)))
        handler(instance, x, y);
}

bool AskPointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    auto handler = reinterpret_cast<PointQueryHandler>(host::GetEventInstance(instance, &event));
    // The handler is tested first, and whatever nonzero answer it gives becomes true.
    return handler && handler(instance, x, y) != 0;
}

}  // namespace support
