// JIS X 0208 row and cell arithmetic, and the byte reader the Japanese converters share.
#pragma once

#include <stdint.h>
#include <string.h>

#include "text/string_record.h"

namespace text {

// The character byte at index (then index + 1), or -1 past the end or without a record.
inline int NextByte(const StringRecord* record, uint32_t& index) {
    if (!record || index >= record->length) return -1;
    return record->buffer[1 + index++];
}

// The converters' reader: NextByte over the record's characters, kept in local pointers.
struct ByteInput {
    const uint8_t* at;
    const uint8_t* end;
    explicit ByteInput(const StringRecord* record)
        : at(record ? record->buffer + 1 : nullptr), end(record ? record->buffer + 1 + record->length : nullptr) {}
    int Next() { return at < end ? *at++ : -1; }
};

// The converters' writer: the low 8 bits of each byte, into room the converter reserved.
struct ByteOutput {
    uint8_t* at;
    void Put(int b) { *at++ = static_cast<uint8_t>(b); }
    void PutEscape(char first, char second) {
        Put(0x1B);
        Put(first);
        Put(second);
    }
};

// 1 when a < b, else 0, for byte values, without a branch: the sign of the difference.
constexpr int Below(int a, int b) { return static_cast<int>(static_cast<unsigned>(a - b) >> 31); }

// JIS row/cell (0x21..0x7E each) to a Shift-JIS lead/trail pair, in place. Masked
// arithmetic, no branch and no select on the bytes: on real text the kind of the next
// character is already hard to predict, and a branch on the trail byte would add to it.
constexpr void JisToShiftJis(int& first, int& second) {
    int j1 = first;
    int j2 = second;
    first = ((j1 + 1) >> 1) + 0xB0 - (Below(j1, 0x5F) << 6);  // rows from 0x5F: 0xE0..
    // Odd rows: + 0x1F, or 0x20 from cell 0x60 on (skipping 0x7F); even rows: + 0x7E.
    int oddRow = -(j1 & 1);
    second = j2 + 0x7E - (oddRow & (0x5E + Below(j2, 0x60)));
}

// Shift-JIS lead/trail to JIS row/cell, in place; the exact inverse of JisToShiftJis.
constexpr void ShiftJisToJis(int& first, int& second) {
    int s1 = first;
    int s2 = second;
    int oddRow = Below(s2, 0x9F);
    first = 2 * (s1 - 0xB0 + (Below(s1, 0xA0) << 6)) - oddRow;
    second = s2 - 0x7E + (-oddRow & (0x5E + Below(s2, 0x80)));
}

// Both conditions, tested without a branch between them (a && b would branch on a).
constexpr bool Both(bool a, bool b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

// Range tests as one unsigned comparison each.
constexpr bool InRange(int b, int low, int high) { return static_cast<unsigned>(b - low) <= static_cast<unsigned>(high - low); }
constexpr bool IsShiftJisLead(int b) { return InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xEF); }
constexpr bool IsShiftJisTrail(int b) { return InRange(b, 0x40, 0xFC); }
constexpr bool IsHalfWidthKatakana(int b) { return InRange(b, 0xA1, 0xDF); }
constexpr bool IsEucJpByte(int b) { return InRange(b, 0xA1, 0xFE); }

// Four bytes read at once, in memory order, from a pointer of any alignment.
inline uint32_t LoadWord(const uint8_t* p) {
    uint32_t word;
    memcpy(&word, p, 4);
    return word;
}
inline void StoreWord(uint8_t* p, uint32_t word) { memcpy(p, &word, 4); }

// Whether any of the four bytes of word has its top bit set, or equals b.
inline bool AnyHighByte(uint32_t word) { return (word & 0x80808080u) != 0; }
inline bool AnyByteEquals(uint32_t word, uint8_t b) {
    uint32_t x = word ^ (0x01010101u * b);
    return ((x - 0x01010101u) & ~x & 0x80808080u) != 0;
}

// The index (0..3), in memory order, of the first byte of a word whose bit 7 is set in
// marks, or 4 when none is. Only the first marked byte needs to be exact: the byte tests
// above may mark bytes after it wrongly.
inline uint32_t FirstMarkedByte(uint32_t marks) {
    if (!marks) return 4;
    const uint32_t lowest = marks & (0u - marks);
    return ((lowest >> 7) * 0x00010203u) >> 24;
}

// Copies the run of bytes below 0x80 at p, at least one, moving p and o past it: byte by
// byte for the short runs of mixed text, four at a time once a run is longer than eight.
inline void CopyAsciiRun(const uint8_t*& p, const uint8_t* end, uint8_t*& o) {
    const uint8_t* stop = end - p > 8 ? p + 8 : end;
    while (p < stop && *p < 0x80) *o++ = *p++;
    if (p < stop || p == end) return;
    for (; end - p >= 4 && !AnyHighByte(LoadWord(p)); p += 4, o += 4) StoreWord(o, LoadWord(p));
    while (p < end && *p < 0x80) *o++ = *p++;
}

// Whether all four bytes of word are EUC-JP bytes (0xA1..0xFE), or all four JIS bytes
// (0x21..0x7E): two kanji at once. Per byte of the low seven bits x, bit 7 of x + 0x5F is
// set from 0x21 on and bit 7 of x + 1 only for 0x7F; no sum carries into the next byte.
inline bool AllEucJpBytes(uint32_t word) {
    uint32_t x = word & 0x7F7F7F7Fu;
    return (word & (x + 0x5F5F5F5Fu) & ~(x + 0x01010101u) & 0x80808080u) == 0x80808080u;
}
inline bool AllJisBytes(uint32_t word) { return AllEucJpBytes(word ^ 0x80808080u); }

}  // namespace text
