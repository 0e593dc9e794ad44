// 7-bit text between every pair of host encodings: relabelled exactly where its bytes read
// as the same characters on both sides, converted as Windows' own code pages convert it
// elsewhere. The readings come from the system's code-page services; ISO-2022-JP and UTF-7
// have hand-checked vectors besides.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "text_test_support.h"
#include "text/code_pages.h"
#include "text/text_conversion.h"

using namespace text;
using namespace texttest;

namespace {

bool IsShift(char c) { return c == 0x1B || c == 0x0E || c == 0x0F; }

std::u16string SystemUnits(UINT codePage, const std::string& bytes) {
    int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string units(n, u'\0');
    if (n) MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<LPWSTR>(&units[0]), n);
    return units;
}

std::string SystemBytes(UINT codePage, const std::u16string& units) {
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    int n = WideCharToMultiByte(codePage, 0, wide, static_cast<int>(units.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(n, '\0');
    if (n) WideCharToMultiByte(codePage, 0, wide, static_cast<int>(units.size()), &bytes[0], n, nullptr, nullptr);
    return bytes;
}

// The characters bytes read as in encoding, by the system's code pages: EUC-JP through the
// system's EUC-JP (20932); ISO-2022-JP text without ESC, SO or SI is ASCII, other
// ISO-2022-JP text is read by the system's ISO-2022-JP (50220) where it has one. False
// where no reading can be had.
bool Reading(HostEncoding encoding, const std::string& bytes, std::u16string& units) {
    if (IsUtf16Text(encoding)) {
        units.assign(bytes.size() / 2, u'\0');
        if (!units.empty()) memcpy(&units[0], bytes.data(), units.size() * 2);
        return true;
    }
    uint32_t base = encoding & 0xFFFF;
    if ((encoding >> 16) != 0xFFFF && base == EncodingEucJp) {
        units = SystemUnits(20932, bytes);
        return true;
    }
    if ((encoding >> 16) != 0xFFFF && base == EncodingIso2022Jp) {
        bool shifts = false;
        for (char c : bytes) shifts |= IsShift(c);
        if (!shifts) {
            units.assign(bytes.begin(), bytes.end());
            return true;
        }
        if (!IsValidCodePage(50220)) return false;
        units = SystemUnits(50220, bytes);
        return true;
    }
    uint32_t page = 0;
    if (!CodePageForEncoding(encoding, 0, page)) return false;
    units = SystemUnits(page, bytes);
    return true;
}

// Where the prefix's own table gives a 7-bit byte another character than every published
// form of the code page does: the relabel keeps such bytes as they are, so the pair is
// left out rather than taken as the system's reading.
struct TableQuirk {
    uint32_t codePage;
    char byte;
    const char* why;
};
const TableQuirk kTableQuirks[] = {
    {10021, 0x7F, "Wine's Macintosh Thai table reads DEL as U+0000"},
};

bool HitsTableQuirk(HostEncoding encoding, const std::string& bytes) {
    uint32_t page = 0;
    CodePageForEncoding(encoding, 0, page);
    for (const TableQuirk& q : kTableQuirks)
        if (q.codePage == page && bytes.find(q.byte) != std::string::npos) return true;
    return false;
}

bool ReadsThroughShiftJis(HostEncoding encoding) {
    uint32_t page = 0;
    CodePageForEncoding(encoding, 0, page);
    return page == 932 || page == CodePageEucJp || page == CodePageIso2022Jp;
}

// Every host encoding with a usable code page, one value per base, and the direct and
// format forms that name further ones.
std::vector<HostEncoding> HostEncodings() {
    std::vector<HostEncoding> encodings;
    for (HostEncoding base = 0; base <= 0xC02; ++base) {
        uint32_t page = 0;
        if (CodePageForEncoding(base, 0, page)) encodings.push_back(base);
    }
    for (HostEncoding e : {EncodingUtf8, EncodingUtf7, 0xFFFFFDE8u, 0xFFFF04E4u, 0xFFFF0025u, 0xFFFFC42Cu, 0xFFFFCEC8u}) {
        uint32_t page = 0;
        if (CodePageForEncoding(e, 0, page)) encodings.push_back(e);
    }
    return encodings;
}

// 7-bit texts: plain, UTF-7's '+', ISO-2022-JP's escapes, SO and SI, HZ's '~' and the
// bytes some national forms give other characters, EBCDIC's punctuation, control bytes.
const char* const kTexts[] = {
    "Hello, World",
    "1+1=2, a+-b",
    "+Tpw-",
    "A\x1B$B\x30\x21\x1B(BB",
    "x\x0Ey\x0Fz",
    "~{ C:\\path }~ #$@[]^`{|}",
    "\x4B\x40\x5B\x6B\x7C",
    "\t\r\n\x7F",
};

}  // namespace

TEST(SevenBitText, EveryPairOfHostEncodingsReadsAsTheSystemReadsIt) {
    const std::vector<HostEncoding> encodings = HostEncodings();
    ASSERT_GT(encodings.size(), 60u);
    int relabelled = 0, converted = 0, refused = 0;
    std::string failures;
    auto fail = [&](HostEncoding from, HostEncoding to, int text, const char* what) {
        char line[96];
        snprintf(line, sizeof line, "%08X->%08X text %d: %s\n", from, to, text, what);
        if (failures.size() < 4000) failures += line;
    };
    for (HostEncoding from : encodings)
        for (HostEncoding to : encodings)
            for (int t = 0; t < static_cast<int>(sizeof kTexts / sizeof kTexts[0]); ++t) {
                const std::string bytes = kTexts[t];
                std::u16string read;
                if (!Reading(from, bytes, read)) continue;
                if (HitsTableQuirk(from, bytes) || HitsTableQuirk(to, bytes)) continue;
                StringRef result;
                ConvertEncoding(result, Tagged(bytes, from), to);
                if (from == to) continue;
                if (!result.IsEmpty() && result.Encoding() != to) fail(from, to, t, "tagged otherwise");
                if (IsUtf16Family(to)) {
                    if (Units(result) != read) fail(from, to, t, "not its units");
                    ++converted;
                    continue;
                }
                std::u16string readThere;
                const bool known = Reading(to, bytes, readThere);
                if (known && readThere == read) {
                    // The bytes mean the same there: relabelled, never lost.
                    if (Text(result) != bytes) fail(from, to, t, "not relabelled");
                    ++relabelled;
                } else if ((to & 0xFFFF) == EncodingEucJp || (to & 0xFFFF) == EncodingIso2022Jp) {
                    // Only Shift-JIS text (and what reads through it) reaches the two.
                    if (!ReadsThroughShiftJis(from)) {
                        if (!result.IsEmpty()) fail(from, to, t, "not refused");
                        ++refused;
                        continue;
                    }
                    std::u16string back;
                    if (result.IsEmpty()) fail(from, to, t, "empty");
                    else if (Reading(to, Text(result), back) && back != read) fail(from, to, t, "reads otherwise");
                    ++converted;
                } else {
                    uint32_t page = 0;
                    ASSERT_TRUE(CodePageForEncoding(to, 0, page));
                    if (Text(result) != SystemBytes(page, read)) fail(from, to, t, "not what the system gives");
                    ++converted;
                }
            }
    EXPECT_EQ("", failures);
    EXPECT_GT(relabelled, 10000);
    EXPECT_GT(converted, 1000);
    EXPECT_GT(refused, 100);
}

TEST(SevenBitText, IntoAndOutOfIso2022JpAndUtf7) {
    struct Case {
        const char* name;
        std::string bytes;
        HostEncoding from, to;
        std::string result;
    } cases[] = {
        {"ASCII into ISO-2022-JP", "Hello, World", EncodingAscii, 0x820, "Hello, World"},
        {"Windows-1252 into ISO-2022-JP", "Hello, World", 0x500, 0x820, "Hello, World"},
        {"Macintosh Roman into ISO-2022-JP", "Hello, World", 0x000, 0x820, "Hello, World"},
        {"UTF-8 into ISO-2022-JP", "Hello, World", EncodingUtf8, 0x820, "Hello, World"},
        {"UTF-7 into EUC-JP", "Hello, World", EncodingUtf7, 0x920, "Hello, World"},
        {"UTF-7 into ISO-2022-JP", "Hello, World", EncodingUtf7, 0x820, "Hello, World"},
        {"UTF-7 direct into EUC-JP", "Hello, World", 0xFFFFFDE8, 0x920, "Hello, World"},
        {"UTF-7 direct into ISO-2022-JP", "Hello, World", 0xFFFFFDE8, 0x820, "Hello, World"},
        {"ISO-2022-JP without escapes into UTF-7", "Hello, World", 0x820, EncodingUtf7, "Hello, World"},
        {"ISO-2022-JP without escapes into EUC-JP", "a \\ ~", 0x820, 0x920, "a \\ ~"},
        {"ISO-2022-JP kanji into UTF-7", "\x1B$B\x30\x21\x1B(B", 0x820, EncodingUtf7, "+Tpw-"},
        {"ISO-2022-JP escape into Windows-1252", "a\x1B(Jb", 0x820, 0x500, "ab"},
        {"ISO-2022-JP kanji into EUC-JP", "\x1B$B\x30\x21\x1B(B!", 0x820, 0x920, "\xB0\xA1!"},
        {"UTF-7 '+-' into Windows-1252", "1+-1=2", EncodingUtf7, 0x500, "1+1=2"},
        {"UTF-7 base 64 into Shift-JIS", "+Tpw-", EncodingUtf7, 0x420, "\x88\x9F"},
        {"UTF-7 '+' into EUC-JP: only Shift-JIS reaches it", "1+-1", EncodingUtf7, 0x920, ""},
        {"ASCII '+' into UTF-7 is converted", "1+1", EncodingAscii, EncodingUtf7, "1+-1"},
        {"Windows-1252 ESC into ISO-2022-JP: only Shift-JIS reaches it", "a\x1B" "b", 0x500, 0x820, ""},
        {"Windows-1252 SO into ISO-2022-JP: only Shift-JIS reaches it", "a\x0E" "b", 0x500, 0x820, ""},
        {"Shift-JIS ESC into ISO-2022-JP: the writer copies it", "a\x1B" "b", 0x420, 0x820, "a\x1B" "b"},
        {"EBCDIC into ISO-2022-JP: only Shift-JIS reaches it", "\x4B\x40", 0xC01, 0x820, ""},
        {"ASCII into EBCDIC is converted", "A.", EncodingAscii, 0xC01, "\xC1\x4B"},
    };
    for (const Case& c : cases) {
        StringRef source = Tagged(c.bytes, c.from);
        StringRef result;
        ConvertEncoding(result, source, c.to);
        EXPECT_EQ(c.result, Text(result)) << c.name;
        if (!result.IsEmpty()) {
            EXPECT_EQ(c.to, result.Encoding()) << c.name;
        }
        EXPECT_EQ(c.from, source.Encoding()) << c.name << ": the source keeps its tag";
    }
}
