/*
 * Looks up the handler for an event row and calls it with the instance alone; a null lookup does
 * nothing.
 */
#include "controls/bevel_button/bevel_button_events.h"

#include "host/host_binding.h"

namespace bevel_button {
namespace {

// The cast to this type is unchecked.
typedef void(QORA_CALL* PlainHandler)(ControlInstance);

void* Handler(ControlInstance instance, EventRow event) {
    return host::GetEventInstance(instance, &BevelButtonDefinition.events[event]);
}

}  // namespace

void FireEvent(ControlInstance instance, EventRow event) {
    if (void* handler = Handler(instance, event)) reinterpret_cast<PlainHandler>(handler)(instance);
}

}  // namespace bevel_button
