// The Japanese converters as they were first written: one byte at a time, row and cell
// arithmetic with plain conditions. Kept only as the oracle of the differential checks of
// the plugin's faster converters, whose output must stay byte-identical.
#pragma once

#include <stdint.h>

#include <string>

namespace textref {

// Converts Japanese text between Shift-JIS and either EUC-JP or ISO-2022-JP, so that Shift-JIS is
// the middle step between those two. The string converters pull bytes from a Reader until it gives
// -1, change double-byte characters in place with the two pair functions, and append with Put.
// Malformed input is never reported: it is passed on, replaced or dropped, depending on the
// converter.
inline void JisToShiftJis(int& first, int& second) {
    // Two JIS rows share one lead byte, the odd row in the lower trail bytes and the even row from
    // 0x9F up. 30 21 becomes 88 9F, and 31 21 becomes 89 40.
    int j1 = first, j2 = second;
    first = ((j1 + 1) >> 1) + (j1 < 0x5F ? 0x70 : 0xB0);
    // The extra one from 0x60 on skips 0x7F as a trail byte: 5F gives 7E and 60 gives 80.
    if (j1 & 1) second = j2 + (j2 <= 0x5F ? 0x1F : 0x20);
    else second = j2 + 0x7E;
}

inline void ShiftJisToJis(int& first, int& second) {
    int s1 = first, s2 = second;
    bool oddRow = s2 < 0x9F;
    first = 2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0)) - (oddRow ? 1 : 0);
    if (oddRow) second = s2 - (s2 <= 0x7F ? 0x1F : 0x20);
    else second = s2 - 0x7E;
}

inline bool In(int b, int low, int high) { return b >= low && b <= high; }
// Stops at 0xEF because that lead already reaches the last JIS row, 0x7E.
inline bool IsLead(int b) { return In(b, 0x81, 0x9F) || In(b, 0xE0, 0xEF); }

struct Reader {
    const std::string& s;
    size_t i = 0;
    // Without the unsigned cast, a 0xFF byte could read as -1 and end the text early.
    int Next() { return i < s.size() ? static_cast<unsigned char>(s[i++]) : -1; }
};

inline void Put(std::string& out, int b) { out += static_cast<char>(b & 0xFF); }

inline std::string EucJpToShiftJis(const std::string& source) {
    std::string out;
    Reader in{source};
    for (int b; (b = in.Next()) >= 0;) {
        if (In(b, 0xA1, 0xFE)) {
            int c = in.Next();
            if (c < 0) {
                Put(out, b);
            } else if (In(c, 0xA1, 0xFE)) {
                int s1 = b - 0x80, s2 = c - 0x80;
                JisToShiftJis(s1, s2);
                Put(out, s1);
                Put(out, s2);
            } else {
                // Both bytes are used up, so the second is not tried as the start of another
                // character.
                Put(out, b);
                Put(out, c);
            }
        } else if (b == 0x8E) {
            int c = in.Next();
            if (c < 0) {
                Put(out, b);
            } else if (In(c, 0xA1, 0xDF)) {
                Put(out, c);
            } else {
                Put(out, b);
                Put(out, c);
            }
        } else {
            Put(out, b);
        }
    }
    return out;
}

inline std::string ShiftJisToEucJp(const std::string& source) {
    std::string out;
    Reader in{source};
    for (int b; (b = in.Next()) >= 0;) {
        if (IsLead(b)) {
            int c = in.Next();
            if (c >= 0 && In(c, 0x40, 0xFC)) {
                int j1 = b, j2 = c;
                ShiftJisToJis(j1, j2);
                Put(out, j1 + 0x80);
                Put(out, j2 + 0x80);
            } else {
                Put(out, b);
                if (c >= 0) Put(out, c);
            }
        } else if (In(b, 0xA1, 0xDF)) {
            Put(out, 0x8E);
            Put(out, b);
        } else {
            Put(out, b);
        }
    }
    return out;
}

// 0 Roman, 1 kanji, 2 katakana.
inline int ParseEscape(Reader& in) {
    // The escape byte has been read already. Whatever is read here is left out of the output, even
    // an unknown sequence, which selects Roman.
    switch (in.Next()) {
    case '(':
        return in.Next() == 'I' ? 2 : 0;
    case '$':
        in.Next();
        return 1;
    case 'K':
        return 1;
    default:
        return 0;
    }
}

inline std::string Iso2022JpToShiftJis(const std::string& source) {
    std::string out;
    Reader in{source};
    int state = 0;
    for (int b; (b = in.Next()) >= 0;) {
        if (b == 0x1B) {
            state = ParseEscape(in);
        } else if (b == '\n' || b == '\r') {
            state = 0;
            Put(out, b);
        } else if (state == 1) {
            int c = in.Next();
            // Half a kanji at the end of the text is dropped.
            if (c < 0) break;
            int s1 = b, s2 = c;
            JisToShiftJis(s1, s2);
            Put(out, s1);
            Put(out, s2);
        } else if (state == 2) {
            Put(out, b + 0x80);
        } else {
            Put(out, b);
        }
    }
    return out;
}

inline std::string ShiftJisToIso2022Jp(const std::string& source) {
    std::string out;
    Reader in{source};
    int state = 0;
    // Writes an escape only when the mode changes, so a run of kanji carries a single one.
    auto enter = [&](int wanted, const char* escape) {
        if (state != wanted) {
            out += escape;
            state = wanted;
        }
    };
    for (int b; (b = in.Next()) >= 0;) {
        if (b == '\n' || b == '\r') {
            enter(0, "\x1B(J");
            Put(out, b);
        } else if (IsLead(b)) {
            int c = in.Next();
            if (c >= 0 && In(c, 0x40, 0xFC)) {
                int j1 = b, j2 = c;
                ShiftJisToJis(j1, j2);
                enter(1, "\x1B$B");
                Put(out, j1);
                Put(out, j2);
            } else if (state == 0) {
                Put(out, b);
                if (c >= 0) Put(out, c);
            } else {  // the geta mark in kanji mode; the byte after it on its own
                enter(1, "\x1B$B");
                Put(out, 0x22);
                Put(out, 0x2E);
                // Steps back so that the main loop sees this byte again; it may be a line break or
                // a katakana.
                if (c >= 0) --in.i;
            }
        } else if (In(b, 0xA1, 0xDF)) {
            enter(2, "\x1B(I");
            Put(out, b - 0x80);
        } else {
            enter(0, "\x1B(J");
            Put(out, b);
        }
    }
    // The text must end in Roman mode; this adds nothing if it is there already.
    enter(0, "\x1B(J");
    return out;
}

}  // namespace textref
