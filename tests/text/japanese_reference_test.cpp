// The four Japanese converters and ToUtf16 of Japanese text against references from
// outside the project: CPython's codecs and glibc's iconv over every JIS code, and
// CPython's Japanese codec test texts (japanese_references.py writes them at build time).
// Where the converters' defined output parts from a reference, kDefinedDifferences says
// why and asserts the defined output.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <string>

#include "text_test_support.h"
#include "text/japanese_converters.h"
#include "text/text_conversion.h"

using namespace text;
using namespace texttest;

namespace {

// One JIS code as the references give it; 0 where a reference has no answer.
struct JisReference {
    uint16_t sjis;    // Shift-JIS bytes, JIS X 0213's placement (every row by one arithmetic)
    uint16_t sjisMs;  // Shift-JIS bytes, Microsoft's placement (eucJP-ms to CP932)
    uint16_t cp932;   // the character code page 932 reads from sjis
    uint16_t ms;      // the EUC-JP code's character by Microsoft's mapping (eucJP-ms)
    uint16_t jis;     // the EUC-JP code's character by the JIS mapping (CPython's euc_jp)
    uint16_t iso;     // what CPython's iso2022_jp reads from ESC $ B j1 j2 ESC ( B
};
struct ReferenceText {
    unsigned length;
    const char* bytes;
    std::string Bytes() const { return std::string(bytes, length); }
};

#include "japanese_references.inc"

const std::string ESC = "\x1B";

std::string Pair(unsigned code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

std::string Hex(const std::string& bytes) {
    std::string out;
    char digits[4];
    for (unsigned char c : bytes) {
        snprintf(digits, sizeof digits, out.empty() ? "%02X" : " %02X", c);
        out += digits;
    }
    return out;
}

std::u16string Read932(const std::string& bytes) {
    int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string units(n, u'\0');
    if (n) MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<LPWSTR>(&units[0]), n);
    return units;
}

std::u16string Wide(const std::string& bytes, HostEncoding encoding) { return Units(ToUtf16(Tagged(bytes, encoding))); }

bool UserDefinedRow(int row) { return row >= 85; }

// The six JIS codes code page 932 gives Microsoft's characters where the JIS mapping (and
// so CPython's euc_jp and iso2022_jp) gives others: the text reaches UTF-16 through
// Shift-JIS and code page 932, so Microsoft's characters are the defined ones (eucJP-ms
// agrees).
const uint16_t kVendorCodes[] = {0xA1C1, 0xA1C2, 0xA1DD, 0xA1F1, 0xA1F2, 0xA2CC};

bool IsVendorCode(unsigned euc) {
    for (uint16_t v : kVendorCodes)
        if (v == euc) return true;
    return false;
}

// The text code page 932 reads from Shift-JIS bytes: CPython's cp932 where it has a
// character there, else the system's own reading (its default character).
std::u16string ShiftJisReading(const JisReference& r) {
    return r.cp932 ? std::u16string(1, static_cast<char16_t>(r.cp932)) : Read932(Pair(r.sjis));
}

// Calls f(row, j1, j2, EUC-JP code, references) for every JIS code a reference places.
template <typename F>
void ForEachPlacedCode(F f) {
    for (int row = 1; row <= 94; ++row)
        for (int cell = 1; cell <= 94; ++cell) {
            const JisReference& r = kJisReferences[(row - 1) * 94 + cell - 1];
            const int j1 = row + 0x20, j2 = cell + 0x20;
            if (r.sjis) f(row, j1, j2, static_cast<unsigned>((j1 | 0x80) << 8 | (j2 | 0x80)), r);
        }
}

class Mismatches {
public:
    void Add(const char* what, unsigned euc, const std::string& detail = "") {
        char line[64];
        snprintf(line, sizeof line, "%s EUC %04X", what, euc);
        if (text_.size() < 3000) text_ += line + (detail.empty() ? "" : ": " + detail) + "\n";
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

TEST(JapaneseReferences, EveryJisCodeThroughTheFourConverters) {
    Mismatches mismatches;
    int checked = 0, userDefined = 0;
    ForEachPlacedCode([&](int row, int j1, int j2, unsigned euc, const JisReference& r) {
        ++checked;
        const std::string sjis = Pair(r.sjis), jis = Pair(j1 << 8 | j2);
        if (Text(EucJpToShiftJis(Tagged(Pair(euc)))) != sjis) mismatches.Add("EucJpToShiftJis", euc);
        if (Text(Iso2022JpToShiftJis(Tagged(ESC + "$B" + jis + ESC + "(B"))) != sjis)
            mismatches.Add("Iso2022JpToShiftJis", euc);
        if (Text(ShiftJisToEucJp(Tagged(sjis))) != Pair(euc)) mismatches.Add("ShiftJisToEucJp", euc);
        // CPython's writer gives the same bytes with ESC ( B at the end (the generator
        // checks that): see the Roman return below.
        if (Text(ShiftJisToIso2022Jp(Tagged(sjis))) != ESC + "$B" + jis + ESC + "(J")
            mismatches.Add("ShiftJisToIso2022Jp", euc);
        if (r.sjisMs && r.sjisMs != r.sjis) {
            // Microsoft's placement parts from JIS X 0213's in the user-defined rows
            // only; its lead bytes there (0xF0 to 0xF9) are no lead bytes here: copied,
            // and the byte after one read on its own.
            if (!UserDefinedRow(row)) mismatches.Add("Microsoft's placement parts", euc);
            const std::string lead(1, static_cast<char>(r.sjisMs >> 8)), trail(1, static_cast<char>(r.sjisMs));
            if (Text(ShiftJisToEucJp(Tagged(lead + trail))) != lead + Text(ShiftJisToEucJp(Tagged(trail))))
                mismatches.Add("user-defined lead byte not copied", euc);
            ++userDefined;
        }
    });
    EXPECT_EQ("", mismatches.Text());
    EXPECT_GT(checked, 8700) << "JIS X 0213 places nearly every code";
    EXPECT_EQ(940, userDefined) << "rows 85 to 94";
}

TEST(JapaneseReferences, EveryJisCodeToUtf16) {
    ASSERT_TRUE(IsValidCodePage(932));
    Mismatches mismatches;
    int vendorDifferences = 0, agreeWithMs = 0;
    ForEachPlacedCode([&](int row, int j1, int j2, unsigned euc, const JisReference& r) {
        const std::u16string throughShiftJis = ShiftJisReading(r);
        for (HostEncoding shiftJis : {0x420u, 0xA01u})
            if (Wide(Pair(r.sjis), shiftJis) != throughShiftJis) mismatches.Add("Shift-JIS", euc);
        struct Form {
            const char* name;
            HostEncoding encoding;
            std::string bytes;
            uint16_t jisReading;
        } forms[] = {
            {"EUC-JP", 0x920, Pair(euc), r.jis},
            {"ISO-2022-JP", 0x820, ESC + "$B" + Pair(j1 << 8 | j2) + ESC + "(B", r.iso},
        };
        for (const Form& f : forms) {
            const std::u16string units = Wide(f.bytes, f.encoding);
            if (r.ms && !UserDefinedRow(row)) {
                // Microsoft's mapping (eucJP-ms), which code page 932 shares.
                if (units != std::u16string(1, static_cast<char16_t>(r.ms))) mismatches.Add(f.name, euc, "not eucJP-ms");
                else ++agreeWithMs;
            } else if (units != throughShiftJis) {
                // The user-defined rows (eucJP-ms: private use) and the codes eucJP-ms
                // leaves out: what code page 932 reads from JIS X 0213's Shift-JIS bytes.
                mismatches.Add(f.name, euc, "not code page 932's reading");
            }
            if (f.jisReading && units != std::u16string(1, static_cast<char16_t>(f.jisReading))) {
                if (IsVendorCode(euc)) ++vendorDifferences;
                else mismatches.Add(f.name, euc, "not the JIS mapping");
            }
        }
    });
    EXPECT_EQ("", mismatches.Text());
    EXPECT_EQ(2 * 6, vendorDifferences) << "the six vendor codes, in both forms";
    EXPECT_GT(agreeWithMs, 2 * 6800);
}

TEST(JapaneseReferences, CPythonsTestTexts) {
    const std::string euc = kEucJpText.Bytes(), sjis = kShiftJisText.Bytes(), iso = kIso2022JpText.Bytes();
    std::string isoWithRomanReturns = iso;  // see the Roman return below
    for (size_t at = 0; (at = isoWithRomanReturns.find(ESC + "(B", at)) != std::string::npos; at += 3)
        isoWithRomanReturns[at + 2] = 'J';
    ASSERT_NE(iso, isoWithRomanReturns);
    EXPECT_EQ(Hex(sjis), Hex(Text(EucJpToShiftJis(Tagged(euc)))));
    EXPECT_EQ(Hex(sjis), Hex(Text(Iso2022JpToShiftJis(Tagged(iso)))));
    EXPECT_EQ(Hex(euc), Hex(Text(ShiftJisToEucJp(Tagged(sjis)))));
    EXPECT_EQ(Hex(isoWithRomanReturns), Hex(Text(ShiftJisToIso2022Jp(Tagged(sjis)))));
    StringRef converted;
    ConvertEncoding(converted, Tagged(euc, 0x920), 0x820);
    EXPECT_EQ(Hex(isoWithRomanReturns), Hex(Text(converted)));
    const std::u16string units(reinterpret_cast<const char16_t*>(kTextUnits), kTextUnitCount);
    for (HostEncoding e : {0x920u, 0x820u, 0x420u, 0xA01u}) {
        const std::string& bytes = e == 0x920 ? euc : e == 0x820 ? iso : sjis;
        EXPECT_EQ(units, Wide(bytes, e)) << std::hex << e;
    }
}

namespace {

using Converter = StringRef (*)(const StringRef&);

// Where the converters' defined output parts from CPython's and glibc's, and why; each
// with a hand-checked vector.
struct DefinedDifference {
    const char* name;
    Converter convert;
    std::string input;
    std::string output;
    const char* why;
};
const DefinedDifference kDefinedDifferences[] = {
    {"the 0x8F byte copied", EucJpToShiftJis, "\x8F\xB0\xA1", "\x8F\x88\x9F",
     "JIS X 0212 (CPython's euc_jp reads U+4E02) has no Shift-JIS form; the converter knows JIS X "
     "0208 only, copies the prefix and reads the pair after it as JIS X 0208"},
    {"user-defined rows, EUC-JP", EucJpToShiftJis, "\xF5\xA1", "\xEB\x40",
     "rows 85 to 94: eucJP-ms and CP932 put them at lead bytes 0xF0 to 0xF9 (0xF040); the converters "
     "keep one arithmetic for every row, JIS X 0213's placement"},
    {"user-defined rows, Shift-JIS", ShiftJisToEucJp, "\xF0\x40\xF0\xB1", "\xF0\x40\xF0\x8E\xB1",
     "CP932's user-defined lead bytes 0xF0 to 0xF9 (eucJP-ms: 0xF5A1 for F0 40) are no lead bytes here: "
     "copied, and the byte after one read on its own (0xB1: half-width katakana)"},
    {"unknown escape", Iso2022JpToShiftJis, ESC + "(Zab", "ab",
     "CPython refuses an escape it does not know; the reader takes it as a return to Roman"},
    {"four-byte designation", Iso2022JpToShiftJis, ESC + "$(D\x30\x21\x30", "\x92\xAE\x81\x4F",
     "ESC $ selects kanji whatever byte follows, so JIS X 0212's ESC $ ( D (refused by CPython's "
     "iso2022_jp) leaves its D to the first pair"},
    {"ESC K", Iso2022JpToShiftJis, ESC + "K\x30\x21", "\x88\x9F", "a vendor's kanji-in (refused by CPython) selects kanji"},
    {"Shift-JIS trail 0x7F, EUC-JP", ShiftJisToEucJp, "\x81\x7F", "\xA1\xE0",
     "0x7F is no Shift-JIS trail byte (CPython's shift_jis and cp932 refuse 81 7F); the arithmetic takes "
     "it as one and lands on the code of 81 80"},
    {"Shift-JIS trail 0x7F, ISO-2022-JP", ShiftJisToIso2022Jp, "\x81\x7F", ESC + "$B\x21\x60" + ESC + "(J",
     "as above"},
    {"the Roman return", ShiftJisToIso2022Jp, "\x88\x9F" "A", ESC + "$B\x30\x21" + ESC + "(JA",
     "the writer designates JIS X 0201 Roman, CPython's writer ASCII (ESC ( B); the reader takes both as "
     "Roman, and text without backslash and tilde reads the same in either"},
    // Agreements worth keeping apart: older and further designations CPython reads too.
    {"JIS C 6226-1978 kanji, as CPython's iso2022_jp", Iso2022JpToShiftJis, ESC + "$@\x30\x21" + ESC + "(B", "\x88\x9F", ""},
    {"half-width katakana, as CPython's iso2022_jp_ext", Iso2022JpToShiftJis, ESC + "(I\x31" + ESC + "(B", "\xB1", ""},
};

}  // namespace

TEST(JapaneseReferences, DefinedDifferences) {
    for (const DefinedDifference& d : kDefinedDifferences)
        EXPECT_EQ(Hex(d.output), Hex(Text(d.convert(Tagged(d.input))))) << d.name << ": " << d.why;
}
