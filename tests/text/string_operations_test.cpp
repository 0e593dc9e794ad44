// Comparing and joining strings in different encodings (Windows' code pages unify them).
#include <gtest/gtest.h>

#include <string>

#include "assertion_capture.h"
#include "text_test_support.h"
#include "text/encoding_unification.h"
#include "text/string_operations.h"

using namespace text;
using namespace texttest;

// Pins down how two strings of different encodings are brought together: CombineEncodings picks
// the common encoding, UnifyEncodings converts both holders to it, and Compare, Concat and
// AppendByte are checked for the bytes, tags and records they leave. Most tests run a table of
// cases and name the failing one. The sample bytes matter: E9 in 0x500 and 8E in 0x000 are the
// same character, C3 A9 in UTF-8.
TEST(CombineEncodings, Rules) {
    const HostEncoding mac = 0x000, win = 0x500, u16 = EncodingUtf16, u8 = EncodingUtf8, ascii = EncodingAscii,
                       unknown = EncodingUnknown;
    // Without force, ASCII gives way to UTF-8 or to a code page, but not to UTF-16, and two
    // different code pages have no common encoding. With force, UTF-16 wins over a code page or
    // ASCII, UTF-8 wins over UTF-16, and two code pages meet in UTF-8. The order of the arguments
    // makes no difference in the pairs tried both ways.
    struct Case {
        HostEncoding a, b;
        bool force;
        HostEncoding result;
    } cases[] = {
        {win, win, false, win},       {ascii, u8, false, u8},       {u8, ascii, false, u8},
        {ascii, ascii, false, ascii}, {ascii, win, false, win},     {win, ascii, false, win},
        {ascii, u16, false, unknown}, {0x101, ascii, false, unknown}, {ascii, unknown, false, unknown},
        {mac, win, false, unknown},   {mac, win, true, u8},         {u16, win, true, u16},
        {win, u16, true, u16},        {u16, u8, true, u8},          {0x101, win, true, u8},
        {ascii, u16, true, u16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, CombineEncodings(c.a, c.b, c.force)) << std::hex << c.a << " " << c.b << " " << c.force;
}

TEST(UnifyEncodings, ConvertsBothToOneEncoding) {
    // The last two cases show that s1 is converted first and not put back: when s2 fails, s1 is
    // already C3 A9, but when s1 fails, s2 is still untouched. A result of EncodingUnknown
    // therefore does not mean that the holders are unchanged.
    struct Case {
        const char* name;
        StringRef s1, s2;
        HostEncoding result;
        std::string bytes1, bytes2;
    } cases[] = {
        {"both empty", StringRef(), StringRef(), EncodingAscii, "", ""},
        {"s1 empty", StringRef(), Tagged("\x8E", 0x000), 0x000, "", "\x8E"},
        {"s2 empty", Tagged("\xE9", 0x500), StringRef(), 0x500, "\xE9", ""},
        {"equal", Tagged("\xE9", 0x500), Tagged("\xC9", 0x500), 0x500, "\xE9", "\xC9"},
        {"unknown", Tagged("\xE9", EncodingUnknown), Tagged("\x8E", 0x000), EncodingUnknown, "\xE9", "\x8E"},
        {"ascii joins", Tagged("ab", EncodingAscii), Tagged("\x8E", 0x000), 0x000, "ab", "\x8E"},
        {"to UTF-8", Tagged("\xE9", 0x500), Tagged("\x8E", 0x000), EncodingUtf8, "\xC3\xA9", "\xC3\xA9"},
        {"to UTF-16", Tagged("\xE9", 0x500), Utf16(u"\u4E9C"), EncodingUtf16, std::string("\xE9\0", 2), "\x9C\x4E"},
        {"s2 fails", Tagged("\xE9", 0x500), Tagged("\xE9", 0x102), EncodingUnknown, "\xC3\xA9", "\xE9"},
        {"s1 fails", Tagged("\xE9", 0x102), Tagged("\xE9", 0x500), EncodingUnknown, "\xE9", "\xE9"},
    };
    // The cases are not const because the call replaces the strings in place.
    for (Case& c : cases) {
        EXPECT_EQ(c.result, UnifyEncodings(&c.s1, &c.s2)) << c.name;
        EXPECT_EQ(c.bytes1, Text(c.s1)) << c.name;
        EXPECT_EQ(c.bytes2, Text(c.s2)) << c.name;
    }
}

TEST(UnifyEncodings, BothHoldersMustBeGiven) {
    StringRef s = Tagged("x", 0x500);
    // Must exist before the call below, since it takes the report that the call raises.
    texttest::AssertionCapture capture;
    EXPECT_EQ(EncodingUnknown, UnifyEncodings(&s, nullptr));
    ASSERT_EQ(1u, capture.Reports().size());
    EXPECT_EQ("Assertion Failure", capture.Reports()[0].title);
    const std::string& message = capture.Reports()[0].message;
    EXPECT_NE(std::string::npos, message.find("Expression: s1 and s2\n")) << message;
    EXPECT_NE(std::string::npos, message.find("Module: TextEncodingUtil\n")) << message;
    // The line number belongs to the expected report text, so a report with any other number fails
    // here.
    EXPECT_NE(std::string::npos, message.find("Line: 1239\n")) << message;
}

TEST(Compare, EqualMeansZero) {
    StringRef shared = Tagged("same", 0x500);
    // Letters fold in ASCII only, and in UTF-16 by whole units. U+0141 and U+0161 are stored as 41
    // 01 and 61 01, so folding single bytes would wrongly make them equal. Lengths count in bytes:
    // text after a NUL and an odd last byte of UTF-16 both take part.
    struct Case {
        const char* name;
        StringRef a, b;
        bool equal;
    } cases[] = {
        {"both empty", StringRef(), StringRef(), true},
        {"same record", shared, shared, true},
        {"ASCII letters differ in case", Tagged("Arial", EncodingAscii), Tagged("ARIAL", EncodingAscii), true},
        {"a letter added", Tagged("Arial", EncodingAscii), Tagged("Arials", EncodingAscii), false},
        {"empty against text", StringRef(), Tagged("a", EncodingAscii), false},
        {"same character, two code pages", Tagged("caf\xE9", 0x500), Tagged("CAF\x8E", 0x000), true},
        {"different characters, two code pages", Tagged("\xE9", 0x500), Tagged("\xE9", 0x000), false},
        {"ASCII against UTF-16", Tagged("System", EncodingAscii), Utf16(u"SYSTEM"), true},
        {"untagged bytes as they are", Tagged("\xE9", EncodingUnknown), Tagged("\xE9", 0x000), true},
        {"no case folding beyond ASCII", Tagged("\xE9", 0x500), Tagged("\xC9", 0x500), false},
        {"bytes after a shared NUL count", Tagged(std::string("A\0B", 3), EncodingAscii),
         Tagged(std::string("A\0C", 3), EncodingAscii), false},
        {"UTF-16 past the first unit", Tagged("System", EncodingAscii), Utf16(u"Sxxxxx"), false},
        {"UTF-16 letters", Utf16(u"Arial"), Utf16(u"aRIAL"), true},
        {"UTF-16 units are not folded bytewise", Utf16(u"\u0141"), Utf16(u"\u0161"), false},
        {"UTF-16 byte after the last unit", Tagged(std::string("A\0x", 3), EncodingUtf16),
         Tagged(std::string("A\0y", 3), EncodingUtf16), false},
        {"UTF-16 odd lengths alike", Tagged(std::string("A\0x", 3), EncodingUtf16),
         Tagged(std::string("a\0x", 3), EncodingUtf16), true},
    };
    // Only zero or not zero is checked; the sign of the result is left open.
    for (const Case& c : cases) EXPECT_EQ(c.equal, Compare(c.a, c.b) == 0) << c.name;
}

TEST(Compare, FailedUnificationComparesTheBytesAsTheCallersHoldThem) {
    // Windows-1252 converts to UTF-8; the other side has no code page.
    StringRef convertible = Tagged("\xE9", 0x500);
    StringRef stuck = Tagged("\xE9", 0x102);
    // Unifying turns the first string into C3 A9 before the second one fails, so comparing the
    // unified copies would find a difference. Both orders are tried because only this one leaves a
    // half-converted pair.
    EXPECT_EQ(0, Compare(convertible, stuck));
    EXPECT_EQ(0, Compare(stuck, convertible));
}

TEST(Compare, LeavesTheCallersHolders) {
    StringRef a = Tagged("caf\xE9", 0x500);
    StringRef b = Tagged("caf\x8E", 0x000);
    // The same record afterwards shows that Compare converted copies of the holders and not the
    // caller's own.
    StringRecord* ra = a.Record();
    Compare(a, b);
    EXPECT_EQ(ra, a.Record());
    EXPECT_EQ(0x500u, a.Encoding());
    EXPECT_EQ("caf\xE9", Text(a));
}

TEST(Concat, JoinsInOneEncoding) {
    // Bytes are converted only when both encodings are known and differ beyond ASCII. With an
    // untagged side the bytes are joined as they are, and the result is untagged too.
    struct Case {
        const char* name;
        StringRef a, b;
        std::string bytes;
        HostEncoding encoding;
    } cases[] = {
        {"same encoding", Tagged("ab", 0x500), Tagged("\xE9", 0x500), "ab\xE9", 0x500},
        {"ASCII and a code page", Tagged("ab", EncodingAscii), Tagged("\xE9", 0x500), "ab\xE9", 0x500},
        {"two code pages", Tagged("\xE9", 0x500), Tagged("\x8E", 0x000), "\xC3\xA9\xC3\xA9", EncodingUtf8},
        {"untagged as they stand", Tagged("\xE9", EncodingUnknown), Tagged("\x8E", 0x000), "\xE9\x8E", EncodingUnknown},
    };
    for (const Case& c : cases) {
        StringRef joined = Concat(c.a, c.b);
        EXPECT_EQ(c.bytes, Text(joined)) << c.name;
        EXPECT_EQ(c.encoding, joined.Encoding()) << c.name;
    }
}

TEST(Concat, EmptySideSharesTheOther) {
    StringRef three = Tagged("abc", 0x500);
    // Equal records mean that no new string was made for the join.
    EXPECT_EQ(three.Record(), Concat(StringRef(), three).Record());
    EXPECT_EQ(three.Record(), Concat(three, StringRef()).Record());
    EXPECT_TRUE(Concat(StringRef(), StringRef()).IsEmpty());
}

TEST(AppendByte, TagsBySevenBitBytes) {
    // A seven-bit byte keeps the tag of ASCII or code page text, and a high byte after ASCII makes
    // the result untagged. UTF-16 loses its tag because one added byte is not a whole unit: 61 00
    // becomes 61 00 63.
    struct Case {
        const char* name;
        StringRef source;
        uint8_t c;
        std::string bytes;
        HostEncoding encoding;
    } cases[] = {
        {"ASCII and a high byte", Tagged("ab", EncodingAscii), 0xE9, "ab\xE9", EncodingUnknown},
        {"ASCII and a letter", Tagged("ab", EncodingAscii), 'c', "abc", EncodingAscii},
        {"empty and a letter", StringRef(), 'c', "c", EncodingAscii},
        {"empty and a high byte", StringRef(), 0x80, "\x80", EncodingUnknown},
        {"code page and a letter", Tagged("\xE9", 0x500), 'c', "\xE9" "c", 0x500},
        {"UTF-16 and a letter", Utf16(u"a"), 'c', std::string("a\0c", 3), EncodingUnknown},
        {"untagged and a letter", Tagged("a", EncodingUnknown), 'c', "ac", EncodingUnknown},
    };
    for (const Case& c : cases) {
        StringRef appended = AppendByte(c.source, c.c);
        EXPECT_EQ(c.bytes, Text(appended)) << c.name;
        EXPECT_EQ(c.encoding, appended.Encoding()) << c.name;
        // The result needs a record of its own, or other holders of the source would see the added
        // byte.
        EXPECT_NE(c.source.Record(), appended.Record()) << c.name;
    }
}
