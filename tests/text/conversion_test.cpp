// Conversions through the system's real code pages, checked against the Unicode text
// they must give.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/common/ansi_code_page.h"
#include "text_test_support.h"
#include "text/code_pages.h"
#include "text/string_operations.h"
#include "text/text_conversion.h"

using namespace text;
using namespace texttest;

namespace {

// A zero unit right after the whole units, inside the record's capacity (the bytes from the
// length byte through the terminator), so WideChars ends there for calls such as AppendMenuW.
::testing::AssertionResult EndsInZeroUnitInsideRecord(const StringRef& s) {
    // An empty holder has no record to inspect and passes, so callers that care must check for
    // emptiness themselves.
    const StringRecord* r = s.Record();
    if (!r) return ::testing::AssertionSuccess();
    // Text starts at buffer[1], after the length byte, and an odd last byte is not part of a unit.
    // Length 3 gives end 3: the unit lies in bytes 1 and 2, the zero unit must lie in bytes 3 and
    // 4.
    const uint32_t end = r->length / 2 * 2 + 1;
    // This must come before the bytes are read, as they may lie past the record. Length 4 with
    // capacity 6 fails: end is 5 and the zero unit would need 7 bytes.
    if (end + 2 > r->capacity) return ::testing::AssertionFailure() << "capacity " << r->capacity << ", length " << r->length;
    if (r->buffer[end] || r->buffer[end + 1]) return ::testing::AssertionFailure() << "no zero unit";
    return ::testing::AssertionSuccess();
}

// The ANSI code page's reading of bytes, as UTF-16 units.
std::u16string SystemUnits(const std::string& bytes) {
    // On Windows wchar_t is 16 bits wide, so copying unit by unit changes the type and keeps the
    // values, surrogate pairs included.
    const std::wstring units = test_common::AnsiUnitsOf(bytes);
    return std::u16string(units.begin(), units.end());
}

}  // namespace

TEST(ToUtf16, TextInHostEncodingsGivesItsUnicode) {
    // Some rows show their rule in numbers. 0xFFFF04E4 carries the code page in its low half,
    // 0x04E4 = 1252. The four UTF-8 bytes F0 9F 98 80 give two units, a surrogate pair, so that
    // row expects three units with the "!". EUC-JP B0 A1 is JIS 30 21, which is Shift-JIS 88 9F
    // and so U+4E9C.
    struct Case {
        const char* name;
        HostEncoding encoding;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"Macintosh Roman", 0x000, "caf\x8E \xA5", u"caf\u00E9 \u2022"},
        {"Macintosh Roman, high half ignored", 0x00010000, "\x8E", u"\u00E9"},
        {"Windows-1251", 0x502, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\u041F\u0440\u0438\u0432\u0435\u0442"},
        {"Windows-1252", 0x500, "caf\xE9 \x80", u"caf\u00E9 \u20AC"},
        {"Windows-1252 direct", 0xFFFF04E4, "\xE9", u"\u00E9"},
        {"ISO 8859-5", 0x205, "\xBF", u"\u041F"},
        {"Shift-JIS", 0x420, "\x88\x9F\x82\xA0", u"\u4E9C\u3042"},
        {"Shift-JIS (0xA01)", 0xA01, "\xB1", u"\uFF71"},
        {"EUC-JP through Shift-JIS", 0x920, "\xB0\xA1", u"\u4E9C"},
        {"ISO-2022-JP through Shift-JIS", 0x820, "A\x1B$B\x30\x21\x1B(JB", u"A\u4E9CB"},
        {"UTF-8", EncodingUtf8, "\xC3\xA9", u"\u00E9"},
        {"UTF-8 four bytes", EncodingUtf8, "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"UTF-8 invalid byte", EncodingUtf8, "a\xFF", u"a\uFFFD"},
        {"UTF-7", EncodingUtf7, "caf+AOk +Tpw-", u"caf\u00E9 \u4E9C"},
        {"ASCII", EncodingAscii, "plain", u"plain"},
        // Untagged text is read in the system encoding: whatever the ANSI code page makes of it.
        {"untagged: system encoding", EncodingUnknown, "caf\xE9", SystemUnits("caf\xE9")},
    };
    for (const Case& c : cases) {
        StringRef source = Tagged(c.bytes, c.encoding);
        StringRef units = ToUtf16(source);
        EXPECT_EQ(EncodingUtf16, units.Encoding()) << c.name;
        EXPECT_EQ(c.units, Units(units)) << c.name;
        EXPECT_TRUE(EndsInZeroUnitInsideRecord(units)) << c.name;
        EXPECT_EQ(c.encoding, source.Encoding()) << c.name << ": the source keeps its tag";
    }
}

TEST(ToUtf16, Utf8TwoBytesGiveOneUnit) {
    StringRef units = ToUtf16(Tagged("\xC3\xA9", EncodingUtf8));
    // Length counts bytes, so 2 means one unit. Index 1 of the view is already the zero unit
    // behind the text.
    EXPECT_EQ(2u, units.Length());
    EXPECT_EQ(0x00E9, units.Utf16View()[0]);
    EXPECT_EQ(0, units.Utf16View()[1]);
}

TEST(ToUtf16, EmptyAndTerminatedUtf16ShareTheSource) {
    EXPECT_TRUE(ToUtf16(StringRef()).IsEmpty());
    StringRef units = ToUtf16(Tagged("hi", EncodingAscii));
    // Sharing depends on this: a source without the zero unit would be copied, and the comparison
    // of records below would fail for another reason.
    ASSERT_TRUE(EndsInZeroUnitInsideRecord(units));
    EXPECT_EQ(units.Record(), ToUtf16(units).Record());
}

// A caller may read the units up to a zero unit, so a record that cannot hold one must not be
// shared. The copy also drops a trailing odd byte: "h\0i" keeps the unit "h" and loses the "i".
// The explicit lengths are needed because a plain literal would end at its first zero byte.
TEST(ToUtf16, Utf16WithoutRoomForAZeroUnitIsCopiedWithOne) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"copied for exactly its bytes", std::string("h\0i\0", 4), u"hi"},
        {"a byte after the last whole unit", std::string("h\0i", 3), u"h"},
        {"no whole unit", "h", u""},
    };
    for (const Case& c : cases) {
        StringRef source = Tagged(c.bytes, EncodingUtf16);
        StringRef units = ToUtf16(source);
        EXPECT_EQ(c.units, Units(units)) << c.name;
        EXPECT_TRUE(EndsInZeroUnitInsideRecord(units)) << c.name;
        // One byte holds no whole unit, and the test accepts either an empty holder or a record
        // without units; only a non-empty result has a tag to check.
        if (!units.IsEmpty()) {
            EXPECT_EQ(EncodingUtf16, units.Encoding()) << c.name;
        }
        EXPECT_EQ(c.bytes, Text(source)) << c.name << ": the source is left alone";
    }
}

TEST(ToUtf16, NoUsableCodePageGivesTheEmptyString) {
    // The last two values put 0 and 1 where a direct code page number stands. Windows takes these
    // as CP_ACP and CP_OEMCP, so passing them on would convert the text instead of refusing it.
    for (HostEncoding e : {0x102u, 0x008u, 0x7FFu, 0xFFFF0000u, 0xFFFF0001u})
        EXPECT_TRUE(ToUtf16(Tagged("abc\xE9", e)).IsEmpty()) << std::hex << e;
}

namespace {

// The system's own conversion of units to the ANSI code page, the oracle of the narrow path.
std::string AnsiBytesOf(const std::u16string& units) {
    // Expected bytes come from the machine's own ANSI code page, so the tests that use them do not
    // depend on which one is set, even for characters it lacks.
    return test_common::AnsiBytesOf(std::wstring(units.begin(), units.end()));
}

// Bytes in one code page turned into another by the system itself.
std::string SystemRecoding(const std::string& bytes, UINT from, UINT to) {
    // The first call asks for the size and the second fills it. Bytes must not be empty, since the
    // service fails on a length of 0. Flags stay 0 because UTF-7 accepts no others.
    int count = MultiByteToWideChar(from, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string units(count, u'\0');
    MultiByteToWideChar(from, 0, bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<wchar_t*>(&units[0]), count);
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    int size = WideCharToMultiByte(to, 0, wide, count, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(to, 0, wide, count, &out[0], size, nullptr, nullptr);
    return out;
}

}  // namespace

// Text of only 7-bit bytes that are not ASCII there: EBCDIC punctuation, UTF-7 and
// ISO-2022-JP escapes. The narrow path must convert it, never relabel it.
TEST(ToSystemEncoding, SevenBitTextThatIsNotAsciiIsConverted) {
    // If either page were absent, SystemRecoding would give an empty string and the expected
    // values below would mean nothing.
    ASSERT_TRUE(IsValidCodePage(37));
    ASSERT_TRUE(IsValidCodePage(65000));
    // The direct rows name the same pages as the others: 0x0025 is 37 and 0xFDE8 is 65000. In page
    // 37 the bytes 4B 40 5B are ". $", though as ASCII they would read "K@[".
    struct Case {
        const char* name;
        HostEncoding encoding;
        std::string bytes;
        UINT codePage;
    } cases[] = {
        {"EBCDIC 0xC01", 0xC01, "\x4B\x40\x5B\x6B\x7C", 37},
        {"EBCDIC 0xC02", 0xC02, "\x4D\x5D\x7D", 37},
        {"EBCDIC direct", 0xFFFF0025, "\x4B\x40\x5B", 37},
        {"UTF-7", EncodingUtf7, "caf+AOk-", 65000},
        {"UTF-7 direct", 0xFFFFFDE8, "+AOk-", 65000},
    };
    for (const Case& c : cases) {
        const std::string expected = SystemRecoding(c.bytes, c.codePage, CP_ACP);
        // Were the bytes equal, mere relabelling would give the expected text too, and the case
        // would prove nothing.
        ASSERT_NE(c.bytes, expected) << c.name << ": a case whose bytes change";
        StringRef narrow = ToSystemEncoding(Tagged(c.bytes, c.encoding));
        EXPECT_EQ(expected, Text(narrow)) << c.name;
        EXPECT_EQ(SystemEncoding(), narrow.Encoding()) << c.name;
    }
    StringRef ebcdic;
    // The opposite direction: 7-bit ASCII must not be relabelled when the target is EBCDIC. "A.$"
    // becomes C1 4B 5B in page 37; 20127 is the code page number of US-ASCII.
    ConvertEncoding(ebcdic, Tagged("A.$", EncodingAscii), 0xC01);
    EXPECT_EQ(SystemRecoding("A.$", 20127, 37), Text(ebcdic)) << "ASCII into EBCDIC is converted too";
}

// The units are the same under each tag, and the wide result is tagged EncodingUtf16 whichever one
// the source had. 0x00020101 shows that a high half of 2 does not change the reading. 0x102 is
// left out because it has no usable code page.
TEST(UnicodeBases, EveryUtf16VersionIsReadAsUnits) {
    const std::u16string units = u"caf\u00E9 \u20AC \u4E9C";
    for (HostEncoding e : {0x100u, 0x101u, 0x103u, 0x00020101u}) {
        StringRef source = Utf16(units);
        source.SetEncoding(e);
        StringRef wide = ToUtf16(source);
        EXPECT_EQ(units, Units(wide)) << std::hex << e;
        EXPECT_EQ(EncodingUtf16, wide.Encoding()) << std::hex << e;
        EXPECT_TRUE(EndsInZeroUnitInsideRecord(wide)) << std::hex << e;
        EXPECT_EQ(AnsiBytesOf(units), Text(ToSystemEncoding(source))) << std::hex << e;
        EXPECT_EQ(e, source.Encoding()) << std::hex << e << ": the source keeps its tag";
    }
}

// Untagged text counts as already being in the system encoding, so its 0x8E comes back unchanged,
// while the same bytes tagged Macintosh Roman become the ANSI form of U+00E9.
TEST(ToSystemEncoding, GivesAnsiBytes) {
    struct Case {
        const char* name;
        StringRef source;
        std::string bytes;
    } cases[] = {
        // What the ANSI code page has for the characters (code page 1252: "caf\xE9 \x80").
        {"UTF-16", Utf16(u"caf\u00E9 \u20AC"), AnsiBytesOf(u"caf\u00E9 \u20AC")},
        {"Macintosh Roman", Tagged("caf\x8E", 0x000), AnsiBytesOf(u"caf\u00E9")},
        {"UTF-8", Tagged("caf\xC3\xA9", EncodingUtf8), AnsiBytesOf(u"caf\u00E9")},
        {"untagged passes through", Tagged("caf\x8E", EncodingUnknown), "caf\x8E"},
    };
    for (const Case& c : cases) {
        StringRef bytes = ToSystemEncoding(c.source);
        EXPECT_EQ(c.bytes, Text(bytes)) << c.name;
        // The terminator lies one past the counted bytes, so the result can go to functions that
        // expect a C string.
        EXPECT_EQ(0, bytes.CString()[bytes.Length()]) << c.name;
    }
}

// EUC-JP and ISO-2022-JP are reached from the other Japanese encodings, not from Unicode: U+4E9C
// in UTF-16 gives nothing, while Shift-JIS 88 9F gives B0 A1. Best fit drops accents, so Macintosh
// Roman 8E 87 becomes "ea" in Windows-1251. Split literals such as "\x82\xA0" "A" keep the letter
// from being read as a further hex digit.
TEST(ConvertEncoding, ToEncodingsWithoutCodePageServices) {
    struct Case {
        const char* name;
        StringRef source;
        HostEncoding target;
        std::string bytes;
    } cases[] = {
        {"UTF-16 to UTF-8", Utf16(u"\u00E9\u4E9C"), EncodingUtf8, "\xC3\xA9\xE4\xBA\x9C"},
        {"UTF-16 to EUC-JP gives nothing", Utf16(u"\u4E9C"), 0x920, ""},
        {"Shift-JIS to EUC-JP", Tagged("\x88\x9F", 0x420), 0x920, "\xB0\xA1"},
        {"Shift-JIS to ISO-2022-JP", Tagged("\x82\xA0" "A", 0x420), 0x820, "\x1B$B\x24\x22\x1B(JA"},
        {"EUC-JP to ISO-2022-JP", Tagged("\xB0\xA1", 0x920), 0x820, "\x1B$B\x30\x21\x1B(J"},
        {"Windows-1252 to EUC-JP gives nothing", Tagged("\xE9", 0x500), 0x920, ""},
        {"Macintosh Roman to Windows-1251 (best fit)", Tagged("\x8E\x87", 0x000), 0x502, "ea"},
        {"Windows-1251 to Macintosh Cyrillic", Tagged("\xCF", 0x502), 0x007, "\x8F"},
        // 7-bit, but not ASCII: the JIS codes between the escapes are converted.
        {"ISO-2022-JP to Shift-JIS", Tagged("A\x1B$B\x30\x21\x1B(BB", 0x820), 0x420, "A\x88\x9F" "B"},
        {"ISO-2022-JP to EUC-JP", Tagged("\x1B$B\x30\x21\x1B(B", 0x820), 0x920, "\xB0\xA1"},
    };
    for (const Case& c : cases) {
        StringRef result;
        ConvertEncoding(result, c.source, c.target);
        EXPECT_EQ(c.bytes, Text(result)) << c.name;
        // The rows that give nothing have no record to carry the target's tag.
        if (!result.IsEmpty()) {
            EXPECT_EQ(c.target, result.Encoding()) << c.name;
        }
    }
}

TEST(ConvertText, UnitsRetaggedInTheUtf16FamilyGetTheirOwnRecord) {
    StringRef source = Utf16(u"hi");
    // A second holder of the same record. Changing the tag in place, tempting because the units
    // need no conversion, would show here as 0x101.
    StringRef holder = source;
    StringRef result = ConvertText(source, EncodingUtf16, 0x101);
    EXPECT_EQ(u"hi", Units(result));
    EXPECT_EQ(0x101u, result.Encoding());
    EXPECT_TRUE(EndsInZeroUnitInsideRecord(result));
    EXPECT_NE(source.Record(), result.Record());
    EXPECT_EQ(EncodingUtf16, holder.Encoding()) << "the other holders keep their tag";
}

TEST(ConvertText, SameEncodingSharesAndUnusableGivesNothing) {
    StringRef source = Tagged("abc", 0x500);
    EXPECT_EQ(source.Record(), ConvertText(source, 0x500, 0x500).Record());
    EXPECT_TRUE(ConvertText(source, 0x500, 0x102).IsEmpty());
    // The encoding passed in decides, not the tag on the source: the text is tagged 0x500, yet
    // naming 0x102 as its encoding gives nothing.
    EXPECT_TRUE(ConvertText(source, 0x102, 0x500).IsEmpty());
    EXPECT_TRUE(ConvertText(StringRef(), 0x500, EncodingUtf16).IsEmpty());
}
