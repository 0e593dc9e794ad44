// The reference-counted string object whose layout the plugin shares with the host.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "text/host_encoding.h"

namespace text {

// Offsets on the 32-bit plugin: count 0, buffer 4, capacity 8, length 12, encoding 16,
// length byte 20, characters 21, terminator 21 + length. Packed to 4 so that a native
// 64-bit build can place records on the pool's 4-byte block boundaries too.
#pragma pack(push, 4)
struct StringRecord {
    int32_t referenceCount;   // holders; a new record starts at 1
    uint8_t* buffer;          // the length byte; in plugin-made records, lengthByte below
    uint32_t capacity;        // creation length + 2; never changes
    uint32_t length;          // character bytes (twice the units for UTF-16 text)
    HostEncoding encoding;    // EncodingUnknown in every new record
    uint8_t lengthByte;       // creation length capped at 255
};
#pragma pack(pop)

// Bytes in front of the length byte; a plugin-made record is one block of this plus its
// capacity.
constexpr uint32_t kRecordHeaderSize = offsetof(StringRecord, lengthByte);

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(StringRecord, buffer) == 4, "host layout");
static_assert(offsetof(StringRecord, capacity) == 8, "host layout");
static_assert(offsetof(StringRecord, length) == 12, "host layout");
static_assert(offsetof(StringRecord, encoding) == 16, "host layout");
static_assert(kRecordHeaderSize == 20, "host layout");
#endif

// Gives the block of a record without holders back to the pool.
void FreeRecord(StringRecord* record);

// Drops one reference; at 0 the block goes back to the pool. No record: nothing. Inline:
// every holder that goes away runs it, and most leave the record to other holders.
inline void Release(StringRecord* record) {
    if (record && --record->referenceCount == 0) FreeRecord(record);
}

}  // namespace text
