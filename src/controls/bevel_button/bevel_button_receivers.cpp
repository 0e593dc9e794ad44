#include "controls/bevel_button/bevel_button_receivers.h"

#include <stdlib.h>

#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"
#include "support/event_firing.h"

namespace bevel_button {
namespace {

typedef void(QORA_CALL* PerformActionRoutine)(HostObject receiver);

void Notify(HostObject receiver) {
    void* routine = host::GetInterfaceRoutine(receiver, "actionNotificationReceiver", "PerformAction");
    if (routine) reinterpret_cast<PerformActionRoutine>(routine)(receiver);
}

}  // namespace

void QORA_CALL AddActionNotificationReceiver(ControlInstance instance, HostObject receiver) {
    BevelButtonData* data = Data(instance);
    // Out of memory: the receiver is not registered and is never told.
    ReceiverEntry* entry = static_cast<ReceiverEntry*>(calloc(1, sizeof(ReceiverEntry)));
    if (!entry) return;
    host::QORALockObject(receiver);
    entry->receiver = receiver;
    entry->next = data->receivers;
    data->receivers = entry;
}

void QORA_CALL RemoveActionNotificationReceiver(ControlInstance instance, HostObject receiver) {
    for (ReceiverEntry** link = &Data(instance)->receivers; *link; link = &(*link)->next) {
        ReceiverEntry* entry = *link;
        if (entry->receiver != receiver) continue;
        *link = entry->next;
        support::ReleaseObjectLock(entry->receiver);
        free(entry);
        return;
    }
}

void FreeReceivers(BevelButtonData* data) {
    while (ReceiverEntry* entry = data->receivers) {
        data->receivers = entry->next;
        support::ReleaseObjectLock(entry->receiver);
        free(entry);
    }
}

// The receivers are taken from the list before the first one is told, each with a reference
// of its own, so a receiver that adds or removes receivers (itself included) while it is
// told cannot pull an entry away from under the walk. Without memory for that copy the
// receivers are told straight from the list.
void FireAction(ControlInstance instance) {
    size_t count = 0;
    for (ReceiverEntry* entry = Data(instance)->receivers; entry; entry = entry->next) ++count;
    HostObject* receivers = count ? static_cast<HostObject*>(calloc(count, sizeof(HostObject))) : nullptr;
    if (receivers) {
        size_t i = 0;
        for (ReceiverEntry* entry = Data(instance)->receivers; entry; entry = entry->next) {
            host::QORALockObject(entry->receiver);
            receivers[i++] = entry->receiver;
        }
        for (i = 0; i < count; ++i) Notify(receivers[i]);
        for (i = 0; i < count; ++i) support::ReleaseObjectLock(receivers[i]);
        free(receivers);
    } else {
        for (ReceiverEntry* entry = Data(instance)->receivers; entry; entry = entry->next) Notify(entry->receiver);
    }
    support::FireEvent(instance, Event(kActionEvent));
}

void QORA_CALL ActionCallback(ControlInstance instance, int32_t) { FireAction(instance); }

}  // namespace bevel_button
