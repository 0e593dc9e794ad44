#include "support/mouse_events.h"

#include "host/host_binding.h"
#include "registry/definition_records.h"

namespace support {
namespace {

typedef HostBoolean(QORA_CALL* BooleanPointHandler)(ControlInstance, int32_t, int32_t);
typedef void(QORA_CALL* PointHandler)(ControlInstance, int32_t, int32_t);

}  // namespace

HostBoolean FirePointEventWithResult(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    const HostRect bounds = host::ControlBounds(instance);
    auto handler = reinterpret_cast<BooleanPointHandler>(host::GetEventInstance(instance, event.hostId));
    if (!handler) return 0;
    return handler(instance, x - bounds.left, y - bounds.top);
}

void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y) {
    const HostRect bounds = host::ControlBounds(instance);
    auto handler = reinterpret_cast<PointHandler>(host::GetEventInstance(instance, event.hostId));
    if (handler) handler(instance, x - bounds.left, y - bounds.top);
}

}  // namespace support
