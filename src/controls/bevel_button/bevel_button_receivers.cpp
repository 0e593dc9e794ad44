#include "controls/bevel_button/bevel_button_receivers.h"

#include <stdlib.h>
#include <string.h>

#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"
#include "support/event_firing.h"

namespace bevel_button {
namespace {

typedef void(QORA_CALL* PerformActionRoutine)(HostObject receiver);

const uint32_t kFewestEntries = 4;

void Notify(HostObject receiver) {
    void* routine = host::GetInterfaceRoutine(receiver, "actionNotificationReceiver", "PerformAction");
    if (routine) reinterpret_cast<PerformActionRoutine>(routine)(receiver);
}

ReceiverSlot* Slots(ReceiverTable* table) { return reinterpret_cast<ReceiverSlot*>(Entries(table) + table->capacity); }

uintptr_t Key(HostObject receiver) { return reinterpret_cast<uintptr_t>(receiver) + 1; }

// The object's slot, or the free slot where it goes. At most half the slots are taken
// (an entry has two), so a probe ends soon.
ReceiverSlot* SlotOf(ReceiverTable* table, HostObject receiver) {
    const uintptr_t key = Key(receiver);
    const uint32_t mask = table->capacity * 2 - 1;
    uint32_t h = static_cast<uint32_t>(key >> 4 ^ key >> 12) * 2654435761u;
    for (uint32_t i = (h ^ h >> 15) & mask;; i = (i + 1) & mask) {
        ++table->steps;
        ReceiverSlot* slot = Slots(table) + i;
        if (slot->key == key || slot->key == 0) return slot;
    }
}

// Links a registered entry as its object's newest registration.
void Index(ReceiverTable* table, uint32_t index) {
    ReceiverEntry& entry = Entries(table)[index];
    ReceiverSlot* slot = SlotOf(table, entry.receiver);
    slot->key = Key(entry.receiver);
    entry.olderSame = slot->newest;
    slot->newest = index + 1;
}

// Fills the slots of a fresh block (all free) from the registered entries, oldest first.
void Reindex(ReceiverTable* table) {
    table->steps += table->capacity * 2;  // the slots the heap cleared
    for (uint32_t i = 0; i < table->used; ++i) {
        ++table->steps;
        if (!Entries(table)[i].removedAt) Index(table, i);
    }
}

// Moves the list into a fresh block with room for `capacity` entries. Between tellings the
// removed entries are left behind, the registered ones keeping their order; during one
// every entry keeps its index. False when there is no memory; the list is as it was.
bool Resize(BevelButtonData* data, uint32_t capacity) {
    const size_t perEntry = sizeof(ReceiverEntry) + 2 * sizeof(ReceiverSlot);
    if (capacity > (0x7FFFFFFF - sizeof(ReceiverTable)) / perEntry) return false;
    ReceiverTable* table = static_cast<ReceiverTable*>(calloc(1, sizeof(ReceiverTable) + capacity * perEntry));
    if (!table) return false;
    table->clock = kGivenBack;
    if (ReceiverTable* old = data->receivers) {
        *table = *old;
        const bool compact = !old->telling;
        uint32_t used = 0;
        for (uint32_t i = 0; i < old->used; ++i) {
            ++table->steps;
            if (!compact || !Entries(old)[i].removedAt) Entries(table)[used++] = Entries(old)[i];
        }
        table->used = used;
        free(old);
    }
    table->capacity = capacity;
    Reindex(table);
    data->receivers = table;
    return true;
}

// Between tellings: frees an empty list, and moves one down to an eighth of its room into
// a block a quarter the size when there is memory for it.
void Tidy(BevelButtonData* data) {
    ReceiverTable* table = data->receivers;
    if (!table->live) {
        data->receivers = nullptr;
        free(table);
    } else if (table->capacity > kFewestEntries && table->live < table->capacity / 8) {
        Resize(data, table->capacity / 4);
    }
}

// Ends a telling. The last one gives back the references of the receivers removed while
// they were told; letting one go may run code that adds, removes or tells receivers, which
// then waits for this to end as it would for a telling.
void EndTelling(BevelButtonData* data) {
    ReceiverTable* table = data->receivers;
    if (!table) return;
    if (table->telling > 1) {
        --table->telling;
        return;
    }
    while ((table = data->receivers) && table->held) {
        for (uint32_t i = 0; (table = data->receivers) && i < table->used; ++i) {
            ReceiverEntry& entry = Entries(table)[i];
            ++table->steps;
            if (entry.removedAt <= kGivenBack) continue;
            entry.removedAt = kGivenBack;
            --table->held;
            support::ReleaseObjectLock(entry.receiver);
        }
    }
    if (!table) return;
    table->telling = 0;
    table->clock = kGivenBack;
    Tidy(data);
}

}  // namespace

// Out of memory, the receiver is not registered (no reference is taken) and is never told.
void QORA_CALL AddActionNotificationReceiver(ControlInstance instance, HostObject receiver) {
    BevelButtonData* data = Data(instance);
    ReceiverTable* table = data->receivers;
    if (!table) {
        if (!Resize(data, kFewestEntries)) return;
    } else if (table->used == table->capacity) {
        // Full: between tellings, with half of it removed entries, a block of the same size
        // without them will do.
        const bool halfRemoved = !table->telling && table->live <= table->capacity / 2;
        if (!Resize(data, halfRemoved ? table->capacity : table->capacity * 2)) return;
    }
    table = data->receivers;
    host::QORALockObject(receiver);
    const uint32_t index = table->used++;
    ReceiverEntry entry = {receiver, 0, 0};
    Entries(table)[index] = entry;
    Index(table, index);
    ++table->live;
}

// The entry leaves the list before its reference is given back, which may run the
// receiver's own code.
void QORA_CALL RemoveActionNotificationReceiver(ControlInstance instance, HostObject receiver) {
    BevelButtonData* data = Data(instance);
    ReceiverTable* table = data->receivers;
    if (!table) return;
    ReceiverSlot* slot = SlotOf(table, receiver);
    if (!slot->key || !slot->newest) return;
    ReceiverEntry& entry = Entries(table)[slot->newest - 1];
    slot->newest = entry.olderSame;
    --table->live;
    if (table->telling) {
        entry.removedAt = ++table->clock;
        ++table->held;
        return;
    }
    entry.removedAt = kGivenBack;
    Tidy(data);
    support::ReleaseObjectLock(receiver);
}

void FreeReceivers(BevelButtonData* data) {
    ReceiverTable* table = data->receivers;
    if (!table) return;
    data->receivers = nullptr;
    for (uint32_t i = table->used; i-- > 0;)
        if (Entries(table)[i].removedAt != kGivenBack) support::ReleaseObjectLock(Entries(table)[i].receiver);
    free(table);
}

// A receiver told may add, remove or tell receivers: the walk goes by index over the
// entries there when it began, and reads the list afresh for each, since an addition may
// have moved it.
void FireAction(ControlInstance instance) {
    BevelButtonData* data = Data(instance);
    if (ReceiverTable* table = data->receivers) {
        ++table->telling;
        const uint32_t began = ++table->clock;
        for (uint32_t i = table->used; i-- > 0;) {
            table = data->receivers;
            if (!table || i >= table->used) break;  // the list was freed (and made anew) meanwhile
            const ReceiverEntry entry = Entries(table)[i];
            ++table->steps;
            if (!entry.removedAt || entry.removedAt > began) Notify(entry.receiver);
        }
        EndTelling(data);
    }
    support::FireEvent(instance, Event(kActionEvent));
}

void QORA_CALL ActionCallback(ControlInstance instance, int32_t) { FireAction(instance); }

}  // namespace bevel_button
