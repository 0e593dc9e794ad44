#include "support/event_firing.h"

#include "host/host_binding.h"
#include "registry/definition_records.h"

namespace support {

void FireEvent(ControlInstance instance, const EventEntry& event) {
    typedef void(QORA_CALL * Handler)(ControlInstance);
    if (auto handler = reinterpret_cast<Handler>(host::GetEventInstance(instance, event.hostId))) handler(instance);
}

}  // namespace support
