// Inputs for the differential checks of the Japanese converters: arbitrary bytes, bytes
// drawn from the boundaries of every range the converters test, and the same stretched past
// the converters' stack room, so that both the caption path and the long path are compared.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "reference_converters.h"
#include "text/japanese_converters.h"

namespace textdiff {

// Bytes at the edges of the ranges: controls and escapes, JIS bytes, Shift-JIS leads and
// trails, EUC-JP bytes, single shift 2, half-width katakana.
constexpr uint8_t kEdgeBytes[] = {
    0x00, 0x0A, 0x0D, 0x1B, 0x20, 0x21, '$', '(', 0x3F, 0x40, 'B', 'I', 'J', 'K', 0x5E, 0x5F, 0x60,
    0x7E, 0x7F, 0x80, 0x81, 0x88, 0x8E, 0x8F, 0x9E, 0x9F, 0xA0, 0xA1, 0xB1, 0xDF, 0xE0, 0xEA, 0xEF,
    0xF0, 0xFC, 0xFD, 0xFE, 0xFF,
};

inline std::string EdgeBytes(const uint8_t* data, size_t size) {
    std::string s;
    for (size_t i = 0; i < size; ++i) s += static_cast<char>(kEdgeBytes[data[i] % sizeof kEdgeBytes]);
    return s;
}

// s repeated until it is longer than the converters' stack room.
inline std::string Stretched(const std::string& s) {
    if (s.empty()) return s;
    std::string out;
    while (out.size() <= 1100) out += s;
    return out;
}

inline std::string Run(text::StringRef (*convert)(const text::StringRef&), const std::string& bytes) {
    text::StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    text::StringRef out = convert(s);
    return std::string(out.CString(), out.Length());
}

struct Pair {
    const char* name;
    text::StringRef (*converter)(const text::StringRef&);
    std::string (*reference)(const std::string&);
};

const Pair kPairs[] = {
    {"EucJpToShiftJis", &text::EucJpToShiftJis, &textref::EucJpToShiftJis},
    {"ShiftJisToEucJp", &text::ShiftJisToEucJp, &textref::ShiftJisToEucJp},
    {"Iso2022JpToShiftJis", &text::Iso2022JpToShiftJis, &textref::Iso2022JpToShiftJis},
    {"ShiftJisToIso2022Jp", &text::ShiftJisToIso2022Jp, &textref::ShiftJisToIso2022Jp},
};

// The first converter whose output differs from the reference on bytes, or null.
inline const char* FirstDifference(const std::string& bytes) {
    for (const Pair& pair : kPairs)
        if (Run(pair.converter, bytes) != pair.reference(bytes)) return pair.name;
    return nullptr;
}

}  // namespace textdiff
