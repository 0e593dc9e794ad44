// The one-entry conversion cache, with the system conversions counted through the test
// executable's imports.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "scoped_import.h"
#include "tests/common/ansi_code_page.h"
#include "text_test_support.h"
#include "text/code_pages.h"
#include "text/text_conversion.h"

using namespace text;
using namespace texttest;

namespace {

// Calls are counted before the failure flag is looked at, so an attempt that reports 0 still shows
// in the counts. Plain functions with the system's signatures carry no test object, hence the
// globals.
int g_toWide = 0;
int g_toBytes = 0;
bool g_systemFails = false;  // the services report 0, as on a failure
// The wrappers forward through these pointers; a call by name would go through the redirected
// import and come back to the wrapper.
decltype(&MultiByteToWideChar) g_multiByteToWideChar;
decltype(&WideCharToMultiByte) g_wideCharToMultiByte;

int WINAPI CountedMultiByteToWideChar(UINT cp, DWORD flags, LPCSTR s, int n, LPWSTR w, int m) {
    ++g_toWide;
    return g_systemFails ? 0 : g_multiByteToWideChar(cp, flags, s, n, w, m);
}

int WINAPI CountedWideCharToMultiByte(UINT cp, DWORD flags, LPCWSTR w, int n, LPSTR s, int m, LPCSTR d, LPBOOL u) {
    ++g_toBytes;
    return g_systemFails ? 0 : g_wideCharToMultiByte(cp, flags, w, n, s, m, d, u);
}

class ConversionCache : public ::testing::Test {
protected:
    ConversionCache()
        : toWide_("kernel32.dll", "MultiByteToWideChar", &CountedMultiByteToWideChar),
          toBytes_("kernel32.dll", "WideCharToMultiByte", &CountedWideCharToMultiByte) {
        // No conversion may run between the two initializers and these assignments, because the
        // wrappers already stand in the imports but have nothing current to forward to.
        g_multiByteToWideChar = toWide_.Original();
        g_wideCharToMultiByte = toBytes_.Original();
    }
    void SetUp() override {
        // Without the redirection the counters would stay at 0, and tests that expect no calls
        // would pass without testing anything.
        ASSERT_TRUE(toWide_.Patched());
        ASSERT_TRUE(toBytes_.Patched());
        SystemEncoding();  // computed before counting starts
        g_toWide = g_toBytes = 0;
        g_systemFails = false;
    }
    void TearDown() override { g_systemFails = false; }

    texttest::ScopedImport<decltype(&MultiByteToWideChar)> toWide_;
    texttest::ScopedImport<decltype(&WideCharToMultiByte)> toBytes_;
};

}  // namespace

// A hit shows twice: the count stays at 1 and both results hold the same record. Keeping first
// alive matters, since a freed record's address could be reused and make the comparison
// meaningless.
TEST_F(ConversionCache, SameRecordConvertsOnce) {
    StringRef caption = Tagged("caf\x8E", 0x000);
    StringRef first = ToUtf16(caption);
    int afterFirst = g_toWide;
    EXPECT_EQ(1, afterFirst) << "the conversion alone, into room for as many units as bytes";
    StringRef second = ToUtf16(caption);
    EXPECT_EQ(afterFirst, g_toWide);
    EXPECT_EQ(first.Record(), second.Record());
    EXPECT_EQ(u"caf\u00E9", Units(second));
}

// The cache goes by the record, not by its bytes: a and b hold the same four bytes in separate
// records, so the second call misses.
TEST_F(ConversionCache, DifferentRecordWithEqualTextConvertsAgain) {
    StringRef a = Tagged("caf\x8E", 0x000);
    StringRef b = Tagged("caf\x8E", 0x000);
    StringRef ua = ToUtf16(a);
    StringRef ub = ToUtf16(b);
    EXPECT_EQ(2, g_toWide) << "one call each, without a size query";
    EXPECT_NE(ua.Record(), ub.Record());
    EXPECT_EQ(Units(ua), Units(ub));
}

// The byte 0xCF stays while its tag changes, so a hit that ignored the tag would give U+0153 again
// instead of U+041F.
TEST_F(ConversionCache, RelabelledRecordConvertsAfresh) {
    StringRef s = Tagged("\xCF", 0x000);  // Macintosh Roman: oe ligature
    EXPECT_EQ(u"\u0153", Units(ToUtf16(s)));
    s.SetEncoding(0x502);  // Windows-1251: Cyrillic Pe
    EXPECT_EQ(u"\u041F", Units(ToUtf16(s)));
    EXPECT_EQ(2, g_toWide);
}

// Bytes below 0x80 read the same in both encodings, so a new tag is enough. It goes on a copy,
// which leaves the source at 0x500 for its other holders.
TEST_F(ConversionCache, SevenBitTextIsRelabelledWithoutConversion) {
    StringRef s = Tagged("Plain caption", 0x500);
    StringRef system = ToSystemEncoding(s);
    EXPECT_EQ(0, g_toWide);
    EXPECT_EQ(0, g_toBytes);
    EXPECT_NE(s.Record(), system.Record()) << "a copy";
    EXPECT_EQ(SystemEncoding(), system.Encoding());
    EXPECT_EQ(0x500u, s.Encoding());
    EXPECT_STREQ("Plain caption", system.CString());
    // ASCII-tagged text with high bytes is relabelled too: its tag promises 7-bit bytes.
    StringRef ascii = Tagged("x\xE9", EncodingAscii);
    StringRef utf8;
    ConvertEncoding(utf8, ascii, EncodingUtf8);
    EXPECT_EQ(0, g_toWide);
    EXPECT_STREQ("x\xE9", utf8.CString());
    EXPECT_EQ(EncodingUtf8, utf8.Encoding());
}

// UTF-16 needs two bytes for a character, so even "abc" must grow from 3 bytes to 6 and a new tag
// cannot do.
TEST_F(ConversionCache, SevenBitTextToUtf16IsConverted) {
    StringRef units = ToUtf16(Tagged("abc", EncodingAscii));
    EXPECT_EQ(1, g_toWide);
    EXPECT_EQ(u"abc", Units(units));
}

TEST_F(ConversionCache, Utf8TakesTheDirectPathEveryTime) {
    StringRef s = Tagged("caf\xC3\xA9", EncodingUtf8);
    ToUtf16(s);
    ToUtf16(s);
    EXPECT_EQ(2, g_toWide) << "one call each, without a size query";
}

// The expected text is computed after the count is checked, so whatever the helper calls cannot
// disturb it.
TEST_F(ConversionCache, UntaggedTextIsReadInTheSystemEncodingAndKeepsItsTag) {
    StringRef s = Tagged("caf\xE9", EncodingUnknown);
    StringRef first = ToUtf16(s);
    StringRef second = ToUtf16(s);
    EXPECT_EQ(1, g_toWide);
    EXPECT_EQ(first.Record(), second.Record());
    const std::wstring system = test_common::AnsiUnitsOf("caf\xE9");
    EXPECT_EQ(std::u16string(system.begin(), system.end()), Units(first));
    EXPECT_EQ(EncodingUnknown, s.Encoding());
}

TEST_F(ConversionCache, FailedConversionIsNeverAHit) {
    StringRef s = Tagged("caf\xE9", 0x500);
    g_systemFails = true;
    EXPECT_TRUE(ToUtf16(s).IsEmpty());
    int afterFirst = g_toWide;
    EXPECT_GT(afterFirst, 0);
    EXPECT_TRUE(ToUtf16(s).IsEmpty());
    // The repeat must make as many attempts as the first call. A remembered failure would leave
    // the count at afterFirst, and the check above rules out 0 equal to 0.
    EXPECT_EQ(2 * afterFirst, g_toWide);
}

TEST_F(ConversionCache, NothingToDoSharesTheSource) {
    StringRef untagged = Tagged("caf\xE9", EncodingUnknown);
    StringRef tagged = Tagged("caf\xE9", 0x500);
    struct Case {
        const char* name;
        const StringRef* source;
        HostEncoding target;
    } cases[] = {
        {"untagged source", &untagged, EncodingUtf16},
        {"target unknown", &tagged, EncodingUnknown},
        {"already in the target", &tagged, 0x500},
    };
    for (const Case& c : cases) {
        StringRef destination;
        EXPECT_EQ(c.source->Record(), ConvertEncoding(destination, *c.source, c.target).Record()) << c.name;
    }
    StringRef empty;
    EXPECT_TRUE(ConvertEncoding(empty, StringRef(), EncodingUtf16).IsEmpty());
    // The counts run from SetUp, so this covers the three table cases and the empty source
    // together.
    EXPECT_EQ(0, g_toWide + g_toBytes);
}

// With one object as both arguments, the source must be read to its end before the destination
// lets go of its record.
TEST_F(ConversionCache, DestinationMayBeTheSource) {
    StringRef s = Tagged("caf\x8E", 0x000);
    ConvertEncoding(s, s, EncodingUtf16);
    EXPECT_EQ(EncodingUtf16, s.Encoding());
    EXPECT_EQ(u"caf\u00E9", Units(s));
}

TEST_F(ConversionCache, SystemFailureGivesTheEmptyString) {
    g_systemFails = true;
    EXPECT_TRUE(ToUtf16(Tagged("caf\xC3\xA9", EncodingUtf8)).IsEmpty()) << "the direct UTF-8 path";
    EXPECT_TRUE(ToUtf16(Tagged("caf\x8E", 0x000)).IsEmpty());
    EXPECT_TRUE(ToSystemEncoding(Utf16(u"caf\u00E9")).IsEmpty());
    // Shows that the narrow conversion was really tried, so its empty result does not come from an
    // earlier step.
    EXPECT_GT(g_toBytes, 0);
}
