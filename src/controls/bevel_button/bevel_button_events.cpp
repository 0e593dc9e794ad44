#include "controls/bevel_button/bevel_button_events.h"

#include "host/host_binding.h"

namespace bevel_button {
namespace {

typedef void(QORA_CALL* PlainHandler)(ControlInstance);
typedef HostBoolean(QORA_CALL* MouseHandler)(ControlInstance, int32_t, int32_t);

void* Handler(ControlInstance instance, EventRow event) {
    return host::GetEventInstance(instance, &BevelButtonDefinition.events[event]);
}

}  // namespace

void FireEvent(ControlInstance instance, EventRow event) {
    if (void* handler = Handler(instance, event)) reinterpret_cast<PlainHandler>(handler)(instance);
}

bool FireMouseEvent(ControlInstance instance, EventRow event, int32_t x, int32_t y) {
    void* handler = Handler(instance, event);
    return handler && reinterpret_cast<MouseHandler>(handler)(instance, x, y) != 0;
}

}  // namespace bevel_button
