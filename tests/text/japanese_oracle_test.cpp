// EUC-JP through the Shift-JIS path against Windows' own EUC-JP code page (20932).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "text/text_conversion.h"

using namespace text;

namespace {

std::u16string SystemEucJp(const std::string& bytes) {
    int n = MultiByteToWideChar(20932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string units(n, u'\0');
    MultiByteToWideChar(20932, 0, bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<LPWSTR>(&units[0]), n);
    return units;
}

std::u16string ThroughShiftJis(const std::string& bytes) {
    StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    s.SetEncoding(0x920);
    StringRef units = ToUtf16(s);
    std::u16string out(units.Length() / 2, u'\0');
    memcpy(&out[0], units.CString(), out.size() * 2);
    return out;
}

// Where the two paths part by design: code page 932 maps six JIS codes to other Unicode
// characters than the JIS standard mapping of 20932 does; it assigns NEC's row 13, which
// 20932 leaves out; and the user-defined rows 85 to 94, private use in 20932, reach it as
// lead bytes 0xEB..0xEF (nothing, or the NEC-selected IBM extensions).
struct VendorDifference {
    uint16_t euc;
    char16_t system;
    char16_t throughShiftJis;
};
const VendorDifference kVendorDifferences[] = {
    {0xA1C1, 0x301C, 0xFF5E}, {0xA1C2, 0x2016, 0x2225}, {0xA1DD, 0x2212, 0xFF0D},
    {0xA1F1, 0x00A2, 0xFFE0}, {0xA1F2, 0x00A3, 0xFFE1}, {0xA2CC, 0x00AC, 0xFFE2},
};

bool IsPrivateUse(char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

bool PartsByDesign(int row, char16_t system, char16_t throughShiftJis) {
    if (row == 13) return system == 0x30FB;  // 20932's default character
    if (row >= 85) return IsPrivateUse(system) && !IsPrivateUse(throughShiftJis);
    return false;
}

}  // namespace

TEST(EucJpOracle, EveryJisCodeGivesWhatCodePage20932Gives) {
    ASSERT_TRUE(IsValidCodePage(20932));
    int equal = 0;
    std::string mismatches;
    for (int j1 = 0x21; j1 <= 0x7E; ++j1)
        for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
            const std::string euc = {static_cast<char>(j1 + 0x80), static_cast<char>(j2 + 0x80)};
            const std::u16string expected = SystemEucJp(euc);
            const std::u16string actual = ThroughShiftJis(euc);
            ASSERT_EQ(1u, expected.size());
            ASSERT_EQ(1u, actual.size());
            const uint16_t code = static_cast<uint16_t>((j1 + 0x80) << 8 | (j2 + 0x80));
            const VendorDifference* difference = nullptr;
            for (const VendorDifference& d : kVendorDifferences)
                if (d.euc == code) difference = &d;
            if (difference) {
                EXPECT_EQ(difference->system, expected[0]) << std::hex << code;
                EXPECT_EQ(difference->throughShiftJis, actual[0]) << std::hex << code;
            } else if (expected == actual) {
                ++equal;
            } else if (!PartsByDesign(j1 - 0x20, expected[0], actual[0])) {
                char line[32];
                snprintf(line, sizeof line, "%04X: %04X/%04X ", code, expected[0], actual[0]);
                mismatches += line;
            }
        }
    EXPECT_EQ("", mismatches) << "EUC code: code page 20932 / through Shift-JIS";
    EXPECT_GT(equal, 6800) << "the assigned characters of rows 1 to 84, apart from row 13";
}

TEST(EucJpOracle, MixedTextGivesWhatCodePage20932Gives) {
    const std::string text = "Caption: \xB4\xC1\xBB\xFA \x8E\xB6\x8E\xC5 \xA4\xA2\xA4\xA4 (1)\r\n";
    EXPECT_EQ(SystemEucJp(text), ThroughShiftJis(text));
    EXPECT_EQ(u"Caption: \u6F22\u5B57 \uFF76\uFF85 \u3042\u3044 (1)\r\n", ThroughShiftJis(text));
}

// Shift-JIS with a lead byte that has no valid trail, written as ISO-2022-JP: the output is
// 7-bit and reads back, through the ISO-2022-JP reader and code page 932, as the text with
// the geta mark (U+3013) where the lead byte was outside Roman, and the bytes as they were
// in Roman.
TEST(Iso2022JpOracle, InvalidPairsGiveTheGetaMarkOutsideRoman) {
    struct Case {
        const char* name;
        std::string shiftJis;
        std::u16string units;
    } cases[] = {
        {"kanji, invalid pair, digit", "\x88\x9F\x88" "1", u"\u4E9C\u30131"},
        {"kanji, lead byte at the end", "\x88\x9F\x88", u"\u4E9C\u3013"},
        {"katakana, invalid pair, line break", "\xB1\x88\n", u"\uFF71\u3013\n"},
        {"kanji, invalid pair, kanji", "\x88\x9F\x88\x0A\x88\x9F", u"\u4E9C\u3013\n\u4E9C"},
    };
    for (const Case& c : cases) {
        StringRef sjis;
        sjis.AssignBytes(c.shiftJis.data(), static_cast<uint32_t>(c.shiftJis.size()));
        sjis.SetEncoding(0x420);
        StringRef iso;
        ConvertEncoding(iso, sjis, 0x820);
        for (uint32_t i = 0; i < iso.Length(); ++i)
            EXPECT_LT(static_cast<unsigned char>(iso.CString()[i]), 0x80u) << c.name << " at " << i;
        StringRef units = ToUtf16(iso);
        std::u16string out(units.Length() / 2, u'\0');
        if (!out.empty()) memcpy(&out[0], units.CString(), out.size() * 2);
        EXPECT_EQ(c.units, out) << c.name;
        // The system's own ISO-2022-JP decoder, where the prefix has one.
        if (IsValidCodePage(50220)) {
            std::string bytes(iso.CString(), iso.Length());
            int n = MultiByteToWideChar(50220, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
            std::u16string system(n, u'\0');
            if (n) MultiByteToWideChar(50220, 0, bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<LPWSTR>(&system[0]), n);
            EXPECT_EQ(c.units, system) << c.name << " through code page 50220";
        }
    }
}
