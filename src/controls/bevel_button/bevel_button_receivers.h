// The receivers told of every press of a BevelButton, and the action that tells them.
#pragma once

#include <stdint.h>

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// One registration; the same object may be registered several times.
struct ReceiverEntry {
    HostObject receiver;  // one object reference held until the entry's reference is given back
    uint32_t olderSame;   // 1 + the index of this object's next older registration, or 0
    // 0 while registered; kGivenBack once removed and its reference given back; for an entry
    // removed while receivers are being told, the stamp of its removal (above kGivenBack).
    uint32_t removedAt;
};
const uint32_t kGivenBack = 1;

// Where an object's newest registration is: open addressing by the object's address.
struct ReceiverSlot {
    uintptr_t key;    // the object's address + 1 (a null receiver may be registered too); 0: free
    uint32_t newest;  // 1 + the index of its newest registration, or 0 for none
};

// The registrations in one block: this header, `capacity` entries oldest first, then
// 2 x `capacity` slots. The newest is told first, so a telling walks the entries from the
// last; the slots find an object's newest registration at once, so removing an old or a
// new one costs the same. A removed entry stays in place until the list moves to a new
// block between tellings, never while receivers are being told: a telling walks by index
// over the entries that were there when it began, and tells even those removed meanwhile
// (their references are given back when the telling ends), but none added meanwhile.
struct ReceiverTable {
    uint32_t used;      // entries in use, registered or removed
    uint32_t live;      // entries registered
    uint32_t capacity;  // a power of two
    uint32_t telling;   // tellings under way
    uint32_t held;      // removed entries whose reference is kept until the tellings end
    uint32_t clock;     // the latest stamp of a telling or a removal; kGivenBack between tellings
    // Entries and slots visited or moved by the operations on this list since it was made:
    // the count that shows what an operation costs, read by the tests of its growth and the
    // benchmark.
    uint32_t steps;
};

inline ReceiverEntry* Entries(ReceiverTable* table) { return reinterpret_cast<ReceiverEntry*>(table + 1); }
inline uint32_t ReceiverCount(const BevelButtonData* data) { return data->receivers ? data->receivers->live : 0; }

// Method rows: the newest receiver goes first; removal takes the newest entry of that object.
void QORA_CALL AddActionNotificationReceiver(ControlInstance instance, HostObject receiver);
void QORA_CALL RemoveActionNotificationReceiver(ControlInstance instance, HostObject receiver);
// Releases every receiver and frees the list.
void FreeReceivers(BevelButtonData* data);

// Calls "PerformAction" of every receiver that has it, newest first, then fires Action.
void FireAction(ControlInstance instance);
// Slot 20; the value is not read.
void QORA_CALL ActionCallback(ControlInstance instance, int32_t value);

}  // namespace bevel_button
