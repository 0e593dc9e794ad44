#include "text/converter_output.h"
#include "text/japanese_converters.h"
#include "text/jis_pair_tables.h"

namespace text {

namespace {

// The JIS geta mark, written for a Shift-JIS lead byte without a valid trail outside Roman.
constexpr int kGetaRow = 0x22;
constexpr int kGetaCell = 0x2E;

// The rest of an escape sequence, read with next(); afterEscape is the byte after ESC.
template <typename Next>
int ParseEscape(int afterEscape, Next next) {
    switch (afterEscape) {
    case '(':  // one-byte sets: JIS X 0201 katakana, or a Roman set
        return next() == 'I' ? JisKatakana : JisRoman;
    case '$':  // any two-byte designation is read as JIS X 0208
        next();
        return JisKanji;
    case 'K':
        return JisKanji;
    default:  // unknown escapes return to Roman
        return JisRoman;
    }
}

}  // namespace

int ParseJisEscape(const StringRecord* record, uint32_t& index, int afterEscape) {
    return ParseEscape(afterEscape, [&] { return NextByte(record, index); });
}

namespace {

// The shift state an escape selects, read at p (just after ESC); p moves past it. The
// three the writer emits are recognised at once.
int ReadEscape(const uint8_t*& p, const uint8_t* end) {
    if (end - p >= 2) {
        const unsigned two = p[0] | p[1] << 8;
        if (two == ('$' | 'B' << 8) || two == ('(' | 'J' << 8) || two == ('(' | 'B' << 8)) {
            p += 2;
            return two == ('$' | 'B' << 8) ? JisKanji : JisRoman;
        }
    }
    return ParseEscape(p < end ? *p++ : -1, [&] { return p < end ? *p++ : -1; });
}

// The index (0..3) of the first byte of word, in memory order, that is ESC, or 4.
inline uint32_t FirstEscapeIn(uint32_t word) {
    const uint32_t x = word ^ 0x1B1B1B1Bu;
    return FirstMarkedByte((x - 0x01010101u) & ~x & 0x80808080u);
}

bool IsLineBreak(int b) { return b == '\n' || b == '\r'; }

// What ends a run in kanji or katakana mode: ESC, CR or LF (one test for the usual bytes).
bool EndsShiftedRun(int b) { return b <= 0x1B && (b == 0x1B || IsLineBreak(b)); }

// Text with a few full-width characters between one or two ASCII bytes (tables, lists,
// formulas) switches to Roman and back every few bytes. A Roman stretch of fewer than four
// bytes between the escapes the writer emits (ESC ( J or ESC ( B, then ESC $ B) is copied
// here at once, as a word whose bytes after the stretch are written over, and the kanji
// run goes on without a round through the loop and the escape reader for each escape.
// Needs 12 bytes at p; false, with nothing moved, for anything else.
inline bool ShortRomanBetweenKanji(const uint8_t*& p, uint8_t*& o) {
    // 'B' and 'J' differ in bit 3 alone: one comparison for both Roman designations.
    if ((LoadWord(p) & 0x00F7FFFFu) != (0x1Bu | '(' << 8 | 'B' << 16)) return false;
    const uint32_t roman = LoadWord(p + 3);
    const uint32_t k = FirstEscapeIn(roman);
    if (k == 4 || (LoadWord(p + 3 + k) & 0x00FFFFFFu) != (0x1Bu | '$' << 8 | 'B' << 16)) return false;
    StoreWord(o, roman);
    o += k;
    p += 3 + k + 3;
    return true;
}

}  // namespace

// One loop per shift state: Roman copies up to the next ESC (four bytes at a time), kanji
// maps pairs, katakana moves bytes up; each stops at ESC, and the shifted ones at CR or LF.
// Both converters go a slice at a time (Convert) and keep their shift state between slices.
StringRef Iso2022JpToShiftJis(const StringRef& source) {
    // Never longer than the input.
    auto body = [](const uint8_t*& at, const uint8_t* const limit, const uint8_t* const end, uint8_t* o,
                   int& state) {
        const uint8_t* p = at;
        while (p < limit) {
            if (state == JisRoman) {
                // A word at a time; the word with the ESC is stored whole too and the writing
                // moves on to the ESC (the output never runs ahead of the input, so the bytes
                // after it are written over later).
                for (; limit - p >= 4 && !AnyByteEquals(LoadWord(p), 0x1B); p += 4, o += 4) StoreWord(o, LoadWord(p));
                if (limit - p >= 4) {
                    const uint32_t w = LoadWord(p);
                    StoreWord(o, w);
                    const uint32_t k = FirstEscapeIn(w);
                    p += k;
                    o += k;
                } else {
                    while (p < limit && *p != 0x1B) *o++ = *p++;
                }
            } else if (state == JisKanji) {
                do {
                    for (uint32_t w; limit - p >= 4 && AllJisBytes(w = LoadWord(p)); p += 4, o += 4)
                        StoreWord(o, TwoShiftJisPairs(w));
                    while (p < limit && !EndsShiftedRun(*p)) {
                        if (end - p < 2) {  // a lone byte at the end has no partner: nothing
                            p = end;
                            break;
                        }
                        int s1 = p[0];
                        int s2 = p[1];  // any byte, unchecked, as the pair's second
                        if (Both(InRange(s1, 0x21, 0x7E), InRange(s2, 0x21, 0x7E))) {
                            StorePair(o, ShiftJisPairOf(s1, s2));
                        } else {  // bytes outside JIS: the arithmetic, whatever it gives
                            JisToShiftJis(s1, s2);
                            o[0] = static_cast<uint8_t>(s1);
                            o[1] = static_cast<uint8_t>(s2);
                        }
                        o += 2;
                        p += 2;
                    }
                } while (limit - p >= 12 && ShortRomanBetweenKanji(p, o));
            } else {
                for (; p < limit && !EndsShiftedRun(*p); ++p) *o++ = static_cast<uint8_t>(*p + 0x80);
            }
            if (p >= limit) break;
            if (*p++ == 0x1B) {
                state = ReadEscape(p, end);
            } else {  // CR or LF: back to Roman
                o[0] = p[-1];
                ++o;
                state = JisRoman;
            }
        }
        at = p;
        return o;
    };
    return Convert(source, 1, 0, body);
}

StringRef ShiftJisToIso2022Jp(const StringRef& source) {
    // At worst an input byte gives five: a mode switch (ESC and two bytes) and a byte, or
    // a lead byte without its trail as the two bytes of the geta mark; plus the final
    // return to Roman.
    auto body = [](const uint8_t*& at, const uint8_t* const limit, const uint8_t* const end, uint8_t* o,
                   int& state) {
        const uint8_t* p = at;
        auto enter = [&state, &o](int wanted, char first, char second) {
            if (state != wanted) {
                o[0] = 0x1B;
                o[1] = static_cast<uint8_t>(first);
                o[2] = static_cast<uint8_t>(second);
                o += 3;
                state = wanted;
            }
        };
        while (p < limit) {
            int b = *p;
            if (b < 0x80) {
                enter(JisRoman, '(', 'J');
                // Text between full-width characters has short runs of ASCII: a word is
                // stored whole and the writing moves on by its ASCII bytes (the room has
                // five bytes for each input byte, so the rest of the word fits and is
                // written over).
                if (limit - p >= 4) {
                    const uint32_t w = LoadWord(p);
                    StoreWord(o, w);
                    const uint32_t k = FirstMarkedByte(w & 0x80808080u);
                    p += k;
                    o += k;
                    if (k < 4) continue;
                }
                CopyAsciiRun(p, limit, o);
                continue;
            }
            ++p;
            if (IsShiftJisLead(b)) {
                int c = p < end ? *p++ : -1;
                if (c >= 0 && IsShiftJisTrail(c)) {  // a run of kanji, one table load each
                    enter(JisKanji, '$', 'B');
                    StorePair(o, JisPairOf(b, c));
                    o += 2;
                    for (; limit - p >= 4 && TwoShiftJisPairsAt(p); p += 4, o += 4) StoreWord(o, TwoJisPairsAt(p));
                    while (limit - p >= 2 && Both(IsShiftJisLead(p[0]), IsShiftJisTrail(p[1]))) {
                        StorePair(o, JisPairOf(p[0], p[1]));
                        p += 2;
                        o += 2;
                    }
                } else if (state == JisRoman) {  // Roman gives raw bytes back as they are: copied
                    *o++ = static_cast<uint8_t>(b);
                    if (c >= 0) *o++ = static_cast<uint8_t>(c);
                } else {
                    // In kanji or katakana mode the reader would take raw bytes for JIS codes
                    // and the text would no longer be ISO-2022-JP: the lead byte becomes the
                    // JIS geta mark (0x222E, what stands for a character that cannot be
                    // shown), in kanji mode, and the byte after it is read on its own.
                    enter(JisKanji, '$', 'B');
                    o[0] = kGetaRow;
                    o[1] = kGetaCell;
                    o += 2;
                    if (c >= 0) --p;
                }
            } else if (IsHalfWidthKatakana(b)) {
                enter(JisKatakana, '(', 'I');
                *o++ = static_cast<uint8_t>(b - 0x80);
                while (p < limit && IsHalfWidthKatakana(*p)) *o++ = static_cast<uint8_t>(*p++ - 0x80);
            } else {
                enter(JisRoman, '(', 'J');
                *o++ = static_cast<uint8_t>(b);
            }
        }
        if (limit == end) enter(JisRoman, '(', 'J');
        at = p;
        return o;
    };
    return Convert(source, 5, 3, body);
}

}  // namespace text
