// The conversion paths natively, through the stand-in code pages: what matters here is
// that sizes, buffers and the cache are handled soundly under the sanitizers.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "platform_stub.h"
#include "text_test_support.h"
#include "text/code_pages.h"
#include "text/string_operations.h"
#include "text/text_conversion.h"

using namespace text;
using namespace texttest;

namespace {

platform::stub::Calls& Calls() { return platform::stub::CallCounts(); }

}  // namespace

TEST(NativeConversion, ToUtf16OfEveryForm) {
    struct Case {
        const char* name;
        std::string bytes;
        HostEncoding encoding;
        std::u16string units;
    } cases[] = {
        {"Windows-1252", "caf\xE9", 0x500, u"caf\u00E9"},
        {"untagged", "caf\xE9", EncodingUnknown, u"caf\u00E9"},
        {"UTF-8", "\xC3\xA9\xF0\x9F\x98\x80", EncodingUtf8, u"\u00E9\U0001F600"},
        {"UTF-8 cut short", "a\xE4\xBA", EncodingUtf8, u"a\uFFFD\uFFFD"},
        {"EUC-JP katakana", "\x8E\xB1", 0x920, u"\uFF71"},
        {"ISO-2022-JP katakana", "\x1B(I\x31", 0x820, u"\uFF71"},
    };
    for (const Case& c : cases) {
        StringRef units = ToUtf16(Tagged(c.bytes, c.encoding));
        EXPECT_EQ(c.units, Units(units)) << c.name;
        EXPECT_EQ(EncodingUtf16, units.Encoding()) << c.name;
        uint8_t zero[2];
        // Reads the two bytes just past the text: a UTF-16 result must end in a whole zero unit,
        // not in a single zero byte.
        memcpy(zero, units.CString() + units.Length(), 2);
        EXPECT_EQ(0, zero[0] | zero[1]) << c.name;
    }
}

TEST(NativeConversion, RoundTripsThroughUtf16) {
    StringRef euc = Tagged("\xB0\xA1 \x8E\xB1", 0x920);
    StringRef units = ToUtf16(euc);
    StringRef back;
    EXPECT_TRUE(ConvertEncoding(back, units, 0x920).IsEmpty()) << "UTF-16 does not reach EUC-JP";
    StringRef shiftJis;
    // EUC-JP is reached in two steps instead, with Shift-JIS (0x420) between.
    ConvertEncoding(shiftJis, units, 0x420);
    ConvertEncoding(back, shiftJis, 0x920);
    EXPECT_EQ("\xB0\xA1 \x8E\xB1", Text(back));
    ConvertEncoding(back, shiftJis, 0x820);
    // The kanji bytes B0 A1 lose their high bits to give 30 21, and the katakana B1 gives 31; the
    // space between them needs a switch back to Roman, ESC ( J.
    EXPECT_EQ("\x1B$B\x30\x21\x1B(J \x1B(I\x31\x1B(J", Text(back));
    ConvertEncoding(back, units, EncodingUtf8);
    EXPECT_EQ(EncodingUtf8, back.Encoding());
    EXPECT_EQ(units.Length(), ToUtf16(back).Length());
}

TEST(NativeConversion, CacheConvertsOneRecordOnce) {
    StringRef s = Tagged("caf\xE9", 0x500);
    // Zeroed after the string is made, so that only the conversions below count.
    Calls() = {};
    StringRef a = ToUtf16(s);
    StringRef b = ToUtf16(s);
    EXPECT_EQ(1, Calls().toWide) << "one call, without a size query";
    EXPECT_EQ(a.Record(), b.Record());
    StringRef system = ToSystemEncoding(Tagged("plain", 0x500));
    // Seven-bit text reaches the system encoding with no system conversion, so both counts stand
    // still.
    EXPECT_EQ(1, Calls().toWide);
    EXPECT_EQ(0, Calls().toBytes);
    EXPECT_EQ(SystemEncoding(), system.Encoding());
}

TEST(NativeConversion, OperationsAcrossEncodings) {
    EXPECT_EQ(0, Compare(Tagged("caf\xE9", 0x500), Tagged("CAF\xC3\xA9", EncodingUtf8)));
    StringRef joined = Concat(Tagged("caf\xE9", 0x500), Tagged("!\xC3\xA9", EncodingUtf8));
    EXPECT_EQ("caf\xC3\xA9!\xC3\xA9", Text(joined));
    EXPECT_EQ(EncodingUtf8, joined.Encoding());
    StringRef appended = AppendByte(joined, 'x');
    EXPECT_EQ(EncodingUtf8, appended.Encoding());
}
