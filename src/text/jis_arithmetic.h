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

// JIS row/cell (0x21..0x7E each) to a Shift-JIS lead/trail pair, in place.
inline void JisToShiftJis(int& first, int& second) {
    int j1 = first;
    int j2 = second;
    first = ((j1 + 1) >> 1) + (j1 < 0x5F ? 0x70 : 0xB0);
    if (j1 & 1) second = j2 + (j2 <= 0x5F ? 0x1F : 0x20);
    else second = j2 + 0x7E;
}

// Shift-JIS lead/trail to JIS row/cell, in place; the exact inverse of JisToShiftJis.
inline void ShiftJisToJis(int& first, int& second) {
    int s1 = first;
    int s2 = second;
    int j1 = 2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0));
    if (s2 < 0x9F) {
        first = j1 - 1;
        second = s2 - (s2 <= 0x7F ? 0x1F : 0x20);
    } else {
        first = j1;
        second = s2 - 0x7E;
    }
}

inline bool IsShiftJisLead(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }
inline bool IsShiftJisTrail(int b) { return b >= 0x40 && b <= 0xFC; }
inline bool IsHalfWidthKatakana(int b) { return b >= 0xA1 && b <= 0xDF; }
inline bool IsEucJpByte(int b) { return b >= 0xA1 && b <= 0xFE; }

}  // namespace text
