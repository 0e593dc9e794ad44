/*
 * Pins down the four converters between Shift-JIS, EUC-JP and ISO-2022-JP, first through the pair
 * arithmetic and lookup table beneath them, then through whole strings. Exhaustive loops over the
 * 94 by 94 JIS codes show that the forms map onto one another, and hand-written cases fix what
 * happens to broken or foreign bytes. Inputs become a StringRef through Tagged and results come
 * back through Text. The last two tests drive the byte reader and the escape parser directly,
 * since an index they share with their caller carries the reading position.
 */
#include <gtest/gtest.h>

#include <string>

#include "text_test_support.h"
#include "text/japanese_converters.h"
#include "text/jis_pair_tables.h"

using namespace text;
using namespace texttest;

namespace {

// The loop variable must be unsigned: a byte such as 0x88 held in a signed char would shift to a
// negative index into digits.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

using Converter = StringRef (*)(const StringRef&);

// Literals here are split after some hex escapes, as in "\xB0" "A", because a hex escape takes
// every hex digit that follows it. A zero byte would end the string early, as these are built from
// C strings.
struct Case {
    const char* name;
    std::string input;
    std::string output;
};

void ExpectConversions(Converter convert, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Hex(c.output), Hex(Text(convert(Tagged(c.input))))) << c.name;
}

// A std::string, so that ESC + "$B" concatenates; two literals cannot be added.
const std::string ESC = "\x1B";

// Every JIS X 0208 code, row by row, in the three forms.
struct AllCodes {
    // The same 8836 codes in the same order, two bytes each, so any one string is the expected
    // conversion of another.
    std::string jis, euc, sjis;
    AllCodes() {
        for (int j1 = 0x21; j1 <= 0x7E; ++j1)
            for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
                // The arithmetic rewrites its arguments in place, so it gets copies and the loop
                // counters survive.
                int s1 = j1, s2 = j2;
                JisToShiftJis(s1, s2);
                jis += {static_cast<char>(j1), static_cast<char>(j2)};
                // EUC-JP is the JIS pair with both high bits set: 0x30 0x21 becomes 0xB0 0xA1.
                euc += {static_cast<char>(j1 + 0x80), static_cast<char>(j2 + 0x80)};
                sjis += {static_cast<char>(s1), static_cast<char>(s2)};
            }
    }
};

}  // namespace

// The pairs sit at the seams of the mapping: 0x21 0x60 gives trail 0x80 because 0x7F is skipped,
// and row 0x5F gives lead 0xE0 because leads jump there from 0x9F.
TEST(JisArithmetic, KnownPairs) {
    struct Pair {
        int j1, j2, s1, s2;
    } pairs[] = {{0x30, 0x21, 0x88, 0x9F}, {0x21, 0x21, 0x81, 0x40}, {0x21, 0x60, 0x81, 0x80},
                 {0x5F, 0x21, 0xE0, 0x40}, {0x24, 0x22, 0x82, 0xA0}, {0x7E, 0x7E, 0xEF, 0xFC}};
    for (const Pair& p : pairs) {
        int a = p.j1, b = p.j2;
        JisToShiftJis(a, b);
        EXPECT_EQ(p.s1, a) << std::hex << p.j1 << " " << p.j2;
        EXPECT_EQ(p.s2, b) << std::hex << p.j1 << " " << p.j2;
        // Runs on the Shift-JIS pair just produced, so a wrong forward result can fail these
        // checks too.
        ShiftJisToJis(a, b);
        EXPECT_EQ(p.j1, a);
        EXPECT_EQ(p.j2, b);
    }
}

TEST(JisArithmetic, ExactInversesOverAllCodes) {
    int mismatches = 0;
    for (int j1 = 0x21; j1 <= 0x7E; ++j1)
        for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
            int s1 = j1, s2 = j2;
            JisToShiftJis(s1, s2);
            // The round trip alone would accept any invertible mapping, even one that changes
            // nothing, so the result must also lie in the Shift-JIS ranges.
            bool lead = (s1 >= 0x81 && s1 <= 0x9F) || (s1 >= 0xE0 && s1 <= 0xEF);
            bool trail = s2 >= 0x40 && s2 <= 0xFC && s2 != 0x7F;
            ShiftJisToJis(s1, s2);
            if (!lead || !trail || s1 != j1 || s2 != j2) ++mismatches;
        }
    EXPECT_EQ(0, mismatches);
}

TEST(JisPairTables, GiveWhatTheArithmeticGivesForEveryLeadAndTrail) {
    int mismatches = 0;
    for (int s1 = 0; s1 < 256; ++s1)
        for (int s2 = 0x40; s2 <= 0xFC; ++s2) {
            if (!IsShiftJisLead(s1)) continue;
            int j1 = s1, j2 = s2;
            ShiftJisToJis(j1, j2);
            // The table holds the first JIS byte in the low half: 0x88 0x9F is JIS 0x30 0x21,
            // stored as 0x2130. Trail 0x7F is compared as well, though it is not valid, so the
            // table must follow the arithmetic there.
            if (JisPairOf(s1, s2) != ((j1 & 0xFF) | (j2 & 0xFF) << 8)) ++mismatches;
        }
    EXPECT_EQ(0, mismatches);
}

TEST(JapaneseConverters, EveryJisCodeRoundTrips) {
    const AllCodes codes;
    EXPECT_EQ(codes.sjis, Text(EucJpToShiftJis(Tagged(codes.euc))));
    EXPECT_EQ(codes.euc, Text(ShiftJisToEucJp(Tagged(codes.sjis))));
    // One escape at each end for the whole run: a writer that repeated the kanji escape between
    // pairs would fail.
    const std::string iso = ESC + "$B" + codes.jis + ESC + "(J";
    EXPECT_EQ(iso, Text(ShiftJisToIso2022Jp(Tagged(codes.sjis))));
    EXPECT_EQ(codes.sjis, Text(Iso2022JpToShiftJis(Tagged(iso))));
}

TEST(JapaneseConverters, AsciiPassesThroughUnchanged) {
    std::string ascii;
    // ESC is left out because the ISO-2022-JP reader takes it as the start of an escape. Zero is
    // included, so no converter may stop at it.
    for (int c = 0; c < 0x80; ++c)
        if (c != 0x1B) ascii += static_cast<char>(c);
    for (Converter convert : {&EucJpToShiftJis, &ShiftJisToEucJp, &ShiftJisToIso2022Jp, &Iso2022JpToShiftJis})
        EXPECT_EQ(Hex(ascii), Hex(Text(convert(Tagged(ascii)))));
}

TEST(JapaneseConverters, EmptySourceGivesEmptyResult) {
    for (Converter convert : {&EucJpToShiftJis, &ShiftJisToEucJp, &ShiftJisToIso2022Jp, &Iso2022JpToShiftJis})
        EXPECT_TRUE(convert(StringRef()).IsEmpty());
}

// A prefix or lead byte without a valid partner is copied alone and the next byte is read afresh,
// so 0x8F 0xB0 0xA1 keeps its 0x8F and still converts the pair.
TEST(EucJpToShiftJis, Cases) {
    ExpectConversions(&EucJpToShiftJis, {
        {"kanji", "\xB0\xA1", "\x88\x9F"},
        {"half-width katakana", "\x8E\xB1", "\xB1"},
        {"SS2 with a byte outside katakana", "\x8E\xE0", "\x8E\xE0"},
        {"SS2 at the end", "a\x8E", "a\x8E"},
        {"lead byte at the end", "a\xB0", "a\xB0"},
        {"lead byte with a low partner", "\xB0" "A", "\xB0" "A"},
        {"SS3 passes, its pair converts", "\x8F\xB0\xA1", "\x8F\x88\x9F"},
        {"0xA0 and 0xFF pass", "\xA0\xFF", "\xA0\xFF"},
    });
}

// Half-width katakana grows from one byte to two, so output can be longer than input.
TEST(ShiftJisToEucJp, Cases) {
    ExpectConversions(&ShiftJisToEucJp, {
        {"kanji", "\x88\x9F", "\xB0\xA1"},
        {"first code", "\x81\x40", "\xA1\xA1"},
        {"trail 0x80", "\x81\x80", "\xA1\xE0"},
        {"lead 0xE0", "\xE0\x40", "\xDF\xA1"},
        {"half-width katakana", "\xB1", "\x8E\xB1"},
        {"lead byte at the end", "a\x88", "a\x88"},
        {"lead byte with an invalid trail", "\x88\x3F", "\x88\x3F"},
        {"bytes outside Shift-JIS pass", "\x80\xA0\xF0\xFF", "\x80\xA0\xF0\xFF"},
    });
}

// An invalid lead byte depends on the mode. In Roman it is copied; elsewhere the pair 0x22 0x2E,
// the geta mark, replaces it, and the byte after it is read on its own. So 88 9F 88 3F writes 30
// 21, 22 2E, the Roman escape, then 3F. Line breaks and the end of the text also force a return to
// Roman.
TEST(ShiftJisToIso2022Jp, Cases) {
    ExpectConversions(&ShiftJisToIso2022Jp, {
        {"kanji then a letter", "\x82\xA0" "A", ESC + "$B\x24\x22" + ESC + "(JA"},
        {"katakana alone", "\xB1", ESC + "(I\x31" + ESC + "(J"},
        {"kanji ended by a line break", "\x88\x9F\r\n", ESC + "$B\x30\x21" + ESC + "(J\r\n"},
        {"line break in Roman adds nothing", "a\nb", "a\nb"},
        {"kanji run shares one escape", "\x88\x9F\x88\x9F", ESC + "$B\x30\x21\x30\x21" + ESC + "(J"},
        {"katakana then kanji", "\xB1\x88\x9F", ESC + "(I\x31" + ESC + "$B\x30\x21" + ESC + "(J"},
        {"lead byte at the end", "a\x88", "a\x88"},
        {"invalid pair in Roman is copied", "a\x88\x3F", "a\x88\x3F"},
        {"invalid pair in kanji mode: the geta mark, then the byte in Roman", "\x88\x9F\x88\x3F",
         ESC + "$B\x30\x21\x22\x2E" + ESC + "(J\x3F"},
        {"lead byte at the end in kanji mode", "\x88\x9F\x88", ESC + "$B\x30\x21\x22\x2E" + ESC + "(J"},
        {"invalid pair in katakana mode", "\xB1\x88\n", ESC + "(I\x31" + ESC + "$B\x22\x2E" + ESC + "(J\n"},
        {"invalid pair before a lead byte", "\x88\x9F\x88\xFD\x88\x9F",
         ESC + "$B\x30\x21\x22\x2E" + ESC + "(J\xFD" + ESC + "$B\x30\x21" + ESC + "(J"},
    });
}

// Escapes change the mode and leave no output, even when cut short. CR or LF resets to Roman, so
// the 30 21 after a CR stays plain text. A lone kanji byte at the end is dropped.
TEST(Iso2022JpToShiftJis, Cases) {
    ExpectConversions(&Iso2022JpToShiftJis, {
        {"kanji", ESC + "$B\x30\x21" + ESC + "(B", "\x88\x9F"},
        {"older kanji designation", ESC + "$@\x30\x21", "\x88\x9F"},
        {"any two-byte designation", ESC + "$A\x30\x21", "\x88\x9F"},
        {"ESC K", ESC + "K\x30\x21", "\x88\x9F"},
        {"katakana", ESC + "(I\x31\x5F" + ESC + "(J", "\xB1\xDF"},
        {"ESC ( H and ( J are Roman", ESC + "$B\x30\x21" + ESC + "(HA" + ESC + "$B" + ESC + "(JB", "\x88\x9F" "AB"},
        {"unknown escape returns to Roman", ESC + "$B" + ESC + "xA", "A"},
        {"unknown one-byte set is Roman", ESC + "(I" + ESC + "(ZA", "A"},
        {"CR ends kanji mode", ESC + "$B\x30\x21\r\x30\x21", "\x88\x9F\r\x30\x21"},
        {"LF ends katakana mode", ESC + "(I\x31\n\x31", "\xB1\n\x31"},
        {"lone kanji byte at the end", ESC + "$B\x30\x21\x30", "\x88\x9F"},
        {"escape cut short", "A" + ESC + "(", "A"},
        {"ESC at the end", "A" + ESC, "A"},
        {"kanji mode takes any pair", ESC + "$B\xFF\x21", "\x30\x40"},
    });
}

TEST(NextByte, ReadsUntilTheEnd) {
    StringRef s = Tagged("\xFF" "a");
    uint32_t index = 0;
    // 0xFF must come back as 255, since a sign-extended byte would look like the -1 that marks the
    // end.
    EXPECT_EQ(0xFF, NextByte(s.Record(), index));
    EXPECT_EQ('a', NextByte(s.Record(), index));
    EXPECT_EQ(-1, NextByte(s.Record(), index));
    // Reading past the end leaves the index at the length.
    EXPECT_EQ(2u, index);
    uint32_t anywhere = 0;
    EXPECT_EQ(-1, NextByte(nullptr, anywhere));
}

TEST(ParseJisEscape, States) {
    struct Escape {
        // The byte after ESC, already read by the caller, or -1 if the text ended at ESC.
        int afterEscape;
        const char* rest;
        int state;
        // How far the index moves: only '(' and '$' read a further byte, so after 'K' the "B"
        // remains as text.
        uint32_t consumed;
    } escapes[] = {
        {'(', "I", JisKatakana, 1}, {'(', "B", JisRoman, 1}, {'(', "J", JisRoman, 1}, {'(', "H", JisRoman, 1},
        {'(', "Q", JisRoman, 1},    {'(', "", JisRoman, 0},  {'$', "B", JisKanji, 1}, {'$', "@", JisKanji, 1},
        {'$', "", JisKanji, 0},     {'K', "B", JisKanji, 0}, {'x', "B", JisRoman, 0}, {-1, "", JisRoman, 0},
    };
    for (const Escape& e : escapes) {
        StringRef rest = Tagged(e.rest);
        uint32_t index = 0;
        EXPECT_EQ(e.state, ParseJisEscape(rest.Record(), index, e.afterEscape)) << e.afterEscape << e.rest;
        EXPECT_EQ(e.consumed, index) << e.afterEscape << e.rest;
    }
}
