#include "text/converter_output.h"
#include "text/japanese_converters.h"
#include "text/jis_pair_tables.h"

namespace text {

// Both converters read and write through the loop's own pointers (Convert); runs of bytes
// below 0x80 go through CopyAsciiRun, runs of kanji through the pair tables, two at a time.

StringRef EucJpToShiftJis(const StringRef& source) {
    // Never longer than the input.
    return Convert(source, source.Length(), [](const uint8_t* p, const uint8_t* const end, uint8_t* o) {
        while (p < end) {
            int b = *p;
            if (b < 0x80) {
                CopyAsciiRun(p, end, o);
                continue;
            }
            if (p + 1 == end) {  // a lead byte or single shift at the end: copied alone
                *o++ = static_cast<uint8_t>(b);
                break;
            }
            int c = p[1];
            if (Both(IsEucJpByte(b), IsEucJpByte(c))) {  // a run of kanji: two at a time, then one
                StorePair(o, ShiftJisPairOf(b - 0x80, c - 0x80));
                p += 2;
                o += 2;
                for (uint32_t w; end - p >= 4 && AllEucJpBytes(w = LoadWord(p)); p += 4, o += 4)
                    StoreWord(o, TwoShiftJisPairs(w ^ 0x80808080u));
                for (; end - p >= 2 && Both(IsEucJpByte(p[0]), IsEucJpByte(p[1])); p += 2, o += 2)
                    StorePair(o, ShiftJisPairOf(p[0] - 0x80, p[1] - 0x80));
                continue;
            }
            p += 2;
            if (b == 0x8E && IsHalfWidthKatakana(c)) {  // single shift 2: half-width katakana
                *o++ = static_cast<uint8_t>(c);
                for (; end - p >= 2 && p[0] == 0x8E && IsHalfWidthKatakana(p[1]); p += 2) *o++ = p[1];
            } else if (IsEucJpByte(b) || b == 0x8E) {  // an invalid pair: both bytes as they are
                o[0] = static_cast<uint8_t>(b);
                o[1] = static_cast<uint8_t>(c);
                o += 2;
            } else {  // any other byte from 0x80 (0x8F too) stands alone
                *o++ = static_cast<uint8_t>(b);
                --p;
            }
        }
        return o;
    });
}

StringRef ShiftJisToEucJp(const StringRef& source) {
    // Half-width katakana double; nothing else grows.
    return Convert(source, 2ull * source.Length(), [](const uint8_t* p, const uint8_t* const end, uint8_t* o) {
        while (p < end) {
            int b = *p;
            if (b < 0x80) {
                CopyAsciiRun(p, end, o);
                continue;
            }
            ++p;
            if (IsShiftJisLead(b)) {
                if (p == end) {  // a lead byte at the end: copied alone
                    *o++ = static_cast<uint8_t>(b);
                    break;
                }
                int c = *p++;
                if (IsShiftJisTrail(c)) {  // a run of kanji, one table load each
                    StorePair(o, static_cast<uint16_t>(JisPairOf(b, c) | 0x8080));
                    o += 2;
                    for (; end - p >= 4 && TwoShiftJisPairsAt(p); p += 4, o += 4) StoreWord(o, TwoJisPairsAt(p) | 0x80808080u);
                    while (end - p >= 2 && Both(IsShiftJisLead(p[0]), IsShiftJisTrail(p[1]))) {
                        StorePair(o, static_cast<uint16_t>(JisPairOf(p[0], p[1]) | 0x8080));
                        p += 2;
                        o += 2;
                    }
                    continue;
                } else {  // an invalid pair: both bytes as they are
                    o[0] = static_cast<uint8_t>(b);
                    o[1] = static_cast<uint8_t>(c);
                }
                o += 2;
            } else if (IsHalfWidthKatakana(b)) {  // a run of them, each after single shift 2
                o[0] = 0x8E;
                o[1] = static_cast<uint8_t>(b);
                o += 2;
                for (; p < end && IsHalfWidthKatakana(*p); o += 2) {
                    o[0] = 0x8E;
                    o[1] = *p++;
                }
            } else {
                *o++ = static_cast<uint8_t>(b);
            }
        }
        return o;
    });
}

}  // namespace text
