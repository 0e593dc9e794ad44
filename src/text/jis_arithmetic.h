// JIS X 0208 row and cell arithmetic, and the byte reader the Japanese converters share.
#pragma once

#include <stdint.h>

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
    // Steps back over the byte the last Next() gave (never after it gave -1).
    void Unread() { --at; }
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

// JIS row/cell (0x21..0x7E each) to a Shift-JIS lead/trail pair, in place. Written as
// selects rather than branches: the converters run it once per kanji.
inline void JisToShiftJis(int& first, int& second) {
    int j1 = first;
    int j2 = second;
    first = ((j1 + 1) >> 1) + (j1 < 0x5F ? 0x70 : 0xB0);
    int oddRowOffset = j2 <= 0x5F ? 0x1F : 0x20;
    second = j2 + ((j1 & 1) ? oddRowOffset : 0x7E);
}

// Shift-JIS lead/trail to JIS row/cell, in place; the exact inverse of JisToShiftJis.
inline void ShiftJisToJis(int& first, int& second) {
    int s1 = first;
    int s2 = second;
    int oddRow = s2 < 0x9F;
    first = 2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0)) - oddRow;
    int oddRowOffset = s2 <= 0x7F ? 0x1F : 0x20;
    second = s2 - (oddRow ? oddRowOffset : 0x7E);
}

// Range tests as one unsigned comparison each.
inline bool InRange(int b, int low, int high) { return static_cast<unsigned>(b - low) <= static_cast<unsigned>(high - low); }
inline bool IsShiftJisLead(int b) { return InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xEF); }
inline bool IsShiftJisTrail(int b) { return InRange(b, 0x40, 0xFC); }
inline bool IsHalfWidthKatakana(int b) { return InRange(b, 0xA1, 0xDF); }
inline bool IsEucJpByte(int b) { return InRange(b, 0xA1, 0xFE); }

// After a Shift-JIS lead byte b: reads its trail. A valid pair gives its JIS row and cell
// (true); otherwise both bytes are copied as they are, b alone at the end of the input.
inline bool ReadShiftJisPair(ByteInput& in, ByteOutput& out, int b, int& j1, int& j2) {
    int c = in.Next();
    if (c >= 0 && IsShiftJisTrail(c)) {
        j1 = b;
        j2 = c;
        ShiftJisToJis(j1, j2);
        return true;
    }
    out.Put(b);
    if (c >= 0) out.Put(c);
    return false;
}

}  // namespace text
