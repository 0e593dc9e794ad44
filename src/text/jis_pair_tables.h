// The JIS row and cell arithmetic as tables, one or two loads per character for the
// converters' runs of kanji: on real text a table lookup costs less than even branch-free
// arithmetic. They are built from JisToShiftJis and ShiftJisToJis, so they give exactly
// what those give. The EUC-JP table has rows for EUC-JP's other kinds of character too, so
// that one load converts any of them; the way back is two small tables whose parts add up,
// since the row of a Shift-JIS pair depends on its trail only by one.
#pragma once

#include <stdint.h>

#include "text/jis_arithmetic.h"

namespace text {

struct JisPairTables {
    static constexpr int kCells = 94;          // 0x21..0x7E
    static constexpr int kTrails = 0xFC - 0x40 + 1;

    // The Shift-JIS bytes (lead | trail << 8, in memory order) of one EUC-JP character,
    // a row for each kind of first byte and a column for each kind of second byte, so that
    // one load gives what any character becomes: row 0 for ASCII (all 0: the byte stands
    // for itself), rows 1..94 for the JIS rows 0x21..0x7E (also read with JIS row/cell by
    // ShiftJisPairOf), row 95 for single shift 2 (the half-width katakana itself), row 96
    // for any other first byte; columns 0..93 for the cells 0xA1..0xFE, column 94 for any
    // other second byte. kOther marks what is none of the usual kinds.
    static constexpr int kEucColumns = kCells + 1;
    static constexpr int kEucRows = 1 + kCells + 2;
    static constexpr uint16_t kOther = 0xFFFF;
    uint16_t eucJpToShiftJis[kEucRows * kEucColumns];
    // The index of a byte's row (its first entry) and of its column in eucJpToShiftJis.
    uint16_t eucRow[256];
    uint8_t eucColumn[256];
    // Shift-JIS to JIS in two parts, as ShiftJisToJis computes it: the row is twice the
    // lead's distance from its range's base, less one for a trail below 0x9F, and the cell
    // depends on the trail alone. leadRow holds that twice-distance (at most 0x7E) for a
    // lead byte and kNotLead for any other byte; trailPart holds cell << 8 less the one,
    // for the trails 0x40..0xFC, so that their sum is row | cell << 8: where the trail takes
    // one from the row, trailPart's low byte is 0xFF and the carry out of the row's byte
    // pays back what that borrowed from the cell's.
    static constexpr uint8_t kNotLead = 0x80;  // no twice-distance has this bit
    uint8_t leadRow[256];
    uint16_t trailPart[kTrails];

    constexpr JisPairTables() : eucJpToShiftJis(), eucRow(), eucColumn(), leadRow(), trailPart() {
        for (int b = 0; b < 256; ++b) {
            leadRow[b] = kNotLead;
            if (IsShiftJisLead(b)) {
                int s1 = b, s2 = 0x9F;  // a trail from 0x9F takes nothing off the row
                ShiftJisToJis(s1, s2);
                leadRow[b] = static_cast<uint8_t>(s1);
            }
            int row = b < 0x80 ? 0 : IsEucJpByte(b) ? b - 0xA0 : b == 0x8E ? kCells + 1 : kCells + 2;
            eucRow[b] = static_cast<uint16_t>(row * kEucColumns);
            eucColumn[b] = static_cast<uint8_t>(IsEucJpByte(b) ? b - 0xA1 : kCells);
        }
        for (int c = 0; c < kEucColumns; ++c) {
            eucJpToShiftJis[(kCells + 1) * kEucColumns + c] = c < kCells && IsHalfWidthKatakana(0xA1 + c) ? 0xA1 + c : kOther;
            eucJpToShiftJis[(kCells + 2) * kEucColumns + c] = kOther;
        }
        for (int j1 = 0x21; j1 <= 0x7E; ++j1) {
            for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
                int s1 = j1, s2 = j2;
                JisToShiftJis(s1, s2);
                eucJpToShiftJis[(j1 - 0x20) * kEucColumns + (j2 - 0x21)] = static_cast<uint16_t>(s1 | s2 << 8);
            }
            eucJpToShiftJis[(j1 - 0x20) * kEucColumns + kCells] = kOther;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            int s1 = 0x81, s2 = trail;
            ShiftJisToJis(s1, s2);
            const int rowLess = leadRow[0x81] - s1;  // 1 below 0x9F, else 0
            trailPart[trail - 0x40] = static_cast<uint16_t>((s2 & 0xFF) << 8) - static_cast<uint16_t>(rowLess);
        }
    }
};

extern const JisPairTables g_jisPairTables;

// The pair for JIS row and cell, both 0x21..0x7E.
inline uint16_t ShiftJisPairOf(int j1, int j2) {
    return g_jisPairTables.eucJpToShiftJis[(j1 - 0x20) * JisPairTables::kEucColumns + (j2 - 0x21)];
}

// The JIS row | cell << 8 of a Shift-JIS lead (IsShiftJisLead) and trail (IsShiftJisTrail).
inline uint16_t JisPairOf(int s1, int s2) {
    return static_cast<uint16_t>(g_jisPairTables.leadRow[s1] + g_jisPairTables.trailPart[s2 - 0x40]);
}

// The two Shift-JIS pairs, in memory order, of the two JIS codes in word (in memory order).
inline uint32_t TwoShiftJisPairs(uint32_t word) {
    uint32_t first = ShiftJisPairOf(word & 0xFF, word >> 8 & 0xFF);
    uint32_t second = ShiftJisPairOf(word >> 16 & 0xFF, word >> 24);
    return first | second << 16;
}

// Whether the four bytes at p are two Shift-JIS pairs; one branch for all of them. A lead's
// row part is below 0x80 and kNotLead is not, so one test of the top bit covers both leads.
inline bool TwoShiftJisPairsAt(const uint8_t* p) {
    const uint8_t* leads = g_jisPairTables.leadRow;
    return Both(Both(((leads[p[0]] | leads[p[2]]) & 0x80) == 0, IsShiftJisTrail(p[1])), IsShiftJisTrail(p[3]));
}

// The JIS codes, in memory order, of the two Shift-JIS pairs at p.
inline uint32_t TwoJisPairsAt(const uint8_t* p) {
    return JisPairOf(p[0], p[1]) | static_cast<uint32_t>(JisPairOf(p[2], p[3])) << 16;
}

inline void StorePair(uint8_t* o, uint16_t pair) { memcpy(o, &pair, 2); }

}  // namespace text
