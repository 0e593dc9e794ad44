/*
 * Finds the handler through the event row's hostId at each firing and traces the attempt before
 * the call, so an event without a handler shows up in the trace too.
 */
#include "support/event_firing.h"

#include "host/host_binding.h"
#include "registry/definition_records.h"
#include "support/trace.h"

namespace support {

void FireEvent(ControlInstance instance, const EventEntry& event) {
    typedef void(QORA_CALL * Handler)(ControlInstance);
    auto handler = reinterpret_cast<Handler>(host::GetEventInstance(instance, event.hostId));
    CLASSIC_TRACE("%p fires %s%s", instance, event.declaration, handler ? "" : " (no handler)");
    if (handler) handler(instance);
}

}  // namespace support
