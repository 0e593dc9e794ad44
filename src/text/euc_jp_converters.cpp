#include "text/converter_output.h"
#include "text/japanese_converters.h"
#include "text/jis_pair_tables.h"

namespace text {

// Both converters read and write through the loop's own pointers, a slice at a time
// (Convert): the characters that start before the slice's limit, reading on to the input's
// end only for a pair's second byte. Runs of bytes below 0x80 go through CopyAsciiRun, runs
// of kanji through the pair tables, two at a time.
// EucJpToShiftJis first takes what it can through ConvertUsualEucJp, which keeps mixed text
// off the branches between character kinds; its general loop does the rest.

namespace {

// What one EUC-JP character, at the low two bytes of x, gives in Shift-JIS: one table load
// whatever its kind, no branch on it (on mixed text the kind of the next character changes
// every few bytes, and a branch on it mispredicts more often than not). An ASCII byte's row
// is all 0 and the bytes themselves are added in (the second is junk the caller writes
// over). JisPairTables::kOther for a character that is none of ASCII, a pair or a
// half-width katakana. pair is 1 when the character gives two bytes, else 0.
inline uint32_t EucJpCharacter(uint32_t x, uint32_t& pair) {
    uint32_t b = x & 0xFF;
    uint32_t entry = g_jisPairTables.eucJpToShiftJis[g_jisPairTables.eucRow[b] + g_jisPairTables.eucColumn[x >> 8 & 0xFF]];
    pair = entry >> 8 != 0;
    return entry | (x & 0xFFFF & ((b >> 7) - 1));
}

// Converts the two characters that start in the word at p (or the word itself when it is
// all ASCII), moving p and o past them; false, with nothing moved, when one of them is none
// of the usual kinds. Where the next round starts depends on the top bits of the word
// alone, so a loop of rounds keeps its own chain short and the mapping hangs off it. Stores
// are unconditional: the word as it is (right when it is all ASCII), then each character's
// two bytes over it, and o moves by what was meant; that is safe as the output never runs
// ahead of the input. Reads the four bytes at p only.
inline bool ConvertTwoCharacters(const uint8_t*& p, uint8_t*& o) {
    uint32_t w = LoadWord(p);
    // A first byte from 0x80 takes two bytes; the second character starts after it.
    uint32_t high0 = w >> 7 & 1;
    uint32_t second = w >> (8 + 8 * high0);
    uint32_t high1 = second >> 7 & 1;
    uint32_t pair0, pair1;
    uint32_t out0 = EucJpCharacter(w, pair0);
    uint32_t out1 = EucJpCharacter(second, pair1);
    // kOther + 1 is the only sum reaching bit 16.
    if (((out0 + 1) | (out1 + 1)) & 0x10000) return false;
    uint32_t allAscii = 0u - static_cast<uint32_t>(!AnyHighByte(w));
    StoreWord(o, w);
    StorePair(o, static_cast<uint16_t>(out0));
    StorePair(o + 1 + pair0, static_cast<uint16_t>(out1));
    p += ((2 + high0 + high1) & ~allAscii) | (4 & allAscii);
    o += ((2 + pair0 + pair1) & ~allAscii) | (4 & allAscii);
    return true;
}

// Kana text: pairs and half-width katakana (single shift 2 and the katakana) taking turns
// every few characters, with a space now and then. Every such character takes two bytes,
// so a word of high bytes is two characters whatever their kinds: one table load each and
// no branch on them, the output moving by what each one gives; a word with ASCII in it goes
// through a round of two characters. The loop's only branches are on the words' top bits,
// which kana text keeps set, so its short runs cost no mispredicted run ends. Returns at a
// word of ASCII, at less than a word before end, and before a character of none of the
// usual kinds.
inline void ConvertKanaText(const uint8_t*& p, const uint8_t* end, uint8_t*& o) {
    while (end - p >= 4) {
        const uint32_t w = LoadWord(p);
        if ((w & 0x80808080u) == 0x80808080u) {
            uint32_t pair0, pair1;
            const uint32_t out0 = EucJpCharacter(w, pair0);
            const uint32_t out1 = EucJpCharacter(w >> 16, pair1);
            if (((out0 + 1) | (out1 + 1)) & 0x10000) return;  // none of the usual kinds
            StorePair(o, static_cast<uint16_t>(out0));
            StorePair(o + 1 + pair0, static_cast<uint16_t>(out1));
            o += 2 + pair0 + pair1;
            p += 4;
        } else if (!AnyHighByte(w) || !ConvertTwoCharacters(p, o)) {
            return;
        }
    }
}

// Converts the usual characters (ASCII, pairs, half-width katakana) from p, a block of 16
// bytes at a time while a block and a word remain. The top bits of the block decide once for
// all of it: all clear, a run of ASCII copied a word at a time; all set, a run of pairs
// mapped two at a time, a space in it taken in a round of two characters without leaving
// the run, and from the first single shift on the text taken as kana text (ConvertKanaText;
// kanji text seldom has one, and leaves it at its next ASCII); else the block's characters
// two per round, without a branch on their kinds.
// Blocks of 16 rather than 32 bytes: in kana text an ASCII byte every few dozen bytes would
// otherwise send most blocks through the rounds. The decision is made per block, not per character, so
// it mispredicts at most once a block, and not at all on text that keeps to one kind.
// Returns at the end of a run (what interrupts a long run is left to the general loop,
// whose branches follow text that keeps a pattern), at ASCII after a run of high bytes, and
// before a round holding a character of none of the usual kinds.
inline void ConvertUsualEucJp(const uint8_t*& p, const uint8_t* end, uint8_t*& o) {
    constexpr int kBlock = 16;
    // Just after a run the text may well go back to it soon: the first rounds go a word or
    // two, the rest a block.
    int roundBytes = 8;
    while (end - p >= kBlock + 4) {
        uint32_t all = ~0u, any = 0;
        for (int i = 0; i < kBlock; i += 4) {
            uint32_t w = LoadWord(p + i);
            all &= w;
            any |= w;
        }
        if (!AnyHighByte(any)) {
            for (uint32_t w; end - p >= 4 && !AnyHighByte(w = LoadWord(p)); p += 4, o += 4) StoreWord(o, w);
            return;
        }
        if ((all & 0x80808080u) == 0x80808080u) {
            // Pairs (kanji, kana) two at a time; a word that is not two pairs (a single
            // shift, an ASCII space) goes through one round of its characters and the run
            // goes on, so a short break in it costs a mispredicted branch or two rather than
            // a way out through the general loop and back (kana text breaks every few dozen
            // bytes). A word of ASCII is left to the general loop, as a run of it may follow.
            for (;;) {
                for (uint32_t w; end - p >= 4 && AllEucJpBytes(w = LoadWord(p)); p += 4, o += 4)
                    StoreWord(o, TwoShiftJisPairs(w ^ 0x80808080u));
                if (end - p < 4) return;
                const uint32_t w = LoadWord(p);
                if (!AnyHighByte(w)) return;
                if ((w & 0x80808080u) == 0x80808080u) {  // a single shift among pairs: kana text
                    ConvertKanaText(p, end, o);
                    return;
                }
                if (!ConvertTwoCharacters(p, o)) return;
            }
            continue;
        }
        // Where the next round starts depends on the top bits of the word alone, so the
        // loop's own chain stays short and the mapping hangs off it. Stores are
        // unconditional: the word as it is (right when it is all ASCII), then each
        // character's two bytes over it, and o moves by what was meant; that is safe as
        // the output never runs ahead of the input.
        const uint8_t* const stop = p + roundBytes;
        roundBytes = kBlock;
        while (p < stop) {
            if (!ConvertTwoCharacters(p, o)) return;
        }
    }
}

}  // namespace

StringRef EucJpToShiftJis(const StringRef& source) {
    // Never longer than the input.
    auto body = [](const uint8_t*& at, const uint8_t* const limit, const uint8_t* const end, uint8_t* o, int&) {
        const uint8_t* p = at;
        while (p < limit) {
            ConvertUsualEucJp(p, limit, o);
            if (p >= limit) break;
            int b = *p;
            if (b < 0x80) {
                CopyAsciiRun(p, limit, o);
                continue;
            }
            if (p + 1 == end) {  // a lead byte or single shift at the end: copied alone
                *o++ = static_cast<uint8_t>(b);
                ++p;
                break;
            }
            int c = p[1];
            if (Both(IsEucJpByte(b), IsEucJpByte(c))) {  // a run of kanji: two at a time, then one
                StorePair(o, ShiftJisPairOf(b - 0x80, c - 0x80));
                p += 2;
                o += 2;
                for (uint32_t w; limit - p >= 4 && AllEucJpBytes(w = LoadWord(p)); p += 4, o += 4)
                    StoreWord(o, TwoShiftJisPairs(w ^ 0x80808080u));
                for (; limit - p >= 2 && Both(IsEucJpByte(p[0]), IsEucJpByte(p[1])); p += 2, o += 2)
                    StorePair(o, ShiftJisPairOf(p[0] - 0x80, p[1] - 0x80));
                continue;
            }
            p += 2;
            if (b == 0x8E && IsHalfWidthKatakana(c)) {  // single shift 2: half-width katakana
                *o++ = static_cast<uint8_t>(c);
                for (; limit - p >= 2 && p[0] == 0x8E && IsHalfWidthKatakana(p[1]); p += 2) *o++ = p[1];
            } else if (IsEucJpByte(b) || b == 0x8E) {  // an invalid pair: both bytes as they are
                o[0] = static_cast<uint8_t>(b);
                o[1] = static_cast<uint8_t>(c);
                o += 2;
            } else {  // any other byte from 0x80 (0x8F too) stands alone
                *o++ = static_cast<uint8_t>(b);
                --p;
            }
        }
        at = p;
        return o;
    };
    return Convert(source, 1, 0, body);
}

StringRef ShiftJisToEucJp(const StringRef& source) {
    // Half-width katakana double; nothing else grows.
    auto body = [](const uint8_t*& at, const uint8_t* const limit, const uint8_t* const end, uint8_t* o, int&) {
        const uint8_t* p = at;
        while (p < limit) {
            int b = *p;
            if (b < 0x80) {
                CopyAsciiRun(p, limit, o);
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
                    for (; limit - p >= 4 && TwoShiftJisPairsAt(p); p += 4, o += 4) StoreWord(o, TwoJisPairsAt(p) | 0x80808080u);
                    while (limit - p >= 2 && Both(IsShiftJisLead(p[0]), IsShiftJisTrail(p[1]))) {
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
                for (; p < limit && IsHalfWidthKatakana(*p); o += 2) {
                    o[0] = 0x8E;
                    o[1] = *p++;
                }
            } else {
                *o++ = static_cast<uint8_t>(b);
            }
        }
        at = p;
        return o;
    };
    return Convert(source, 2, 0, body);
}

}  // namespace text
