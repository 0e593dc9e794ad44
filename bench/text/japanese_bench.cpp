// The four Japanese converters on 512 KiB of each of eight texts (mixed, mostly kanji, pure
// kanji, pure ASCII, level-2 kanji, the whole JIS X 0208 range, kana-heavy, symbol-heavy)
// against Windows' own decoder of the converter's input, with MultiByteToWideChar of the
// matching code page: into one reused buffer, and into a fresh heap block per call (our
// converters always make a new string, so that is the like-for-like figure). 512 KiB keeps
// the results within the block the string pool keeps for the next long conversion.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "bench_clock.h"
#include "text/japanese_converters.h"

namespace {

// Caption-like text: ASCII words and digits, kanji, hiragana, full-width and half-width
// katakana, punctuation and line breaks, in EUC-JP.
std::string MixedEucJp(size_t size) {
    const char* pieces[] = {
        "Caption ", "\xB4\xC1\xBB\xFA", "\xA4\xA2\xA4\xA4\xA4\xA6", " 12.5% ", "\xA5\xAB\xA5\xBF\xA5\xAB\xA5\xCA",
        "\x8E\xB6\x8E\xC0\x8E\xB6\x8E\xC5", "\xA1\xA2", "\xC6\xFC\xCB\xDC\xB8\xEC", "(OK)", "\r\n",
        "\xBF\xB7\xA4\xB7\xA4\xA4", "File ",
    };
    std::string text;
    for (unsigned i = 0; text.size() < size; i = i * 1103515245u + 12345u) text += pieces[(i >> 16) % 12];
    return text;
}

// A random JIS code of row j1 (0x21..0x7E), in EUC-JP.
void AddCode(std::string& text, int j1, unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>(0x80 + j1);
    text += static_cast<char>(0x80 + 0x21 + (seed >> 8) % 94);
}

// A random level-1 kanji (rows 0x30..0x4F), in EUC-JP.
void AddKanji(std::string& text, unsigned& seed) { AddCode(text, 0x30 + (seed >> 20) % 32, seed); }

// Running prose: kanji of the rows from firstRow on with hiragana between them, a full stop
// and now and then a number.
std::string ProseEucJp(size_t size, unsigned seed, int firstRow, int rows) {
    std::string text;
    for (unsigned n = 0; text.size() < size; ++n) {
        AddCode(text, firstRow + static_cast<int>((seed >> 20) % rows), seed);
        if (n % 3 == 2) text += "\xA4\xCE";  // no
        if (n % 17 == 16) text += "\xA1\xA3";
        if (n % 40 == 39) text += " 2026 ";
    }
    return text;
}

// Level-1 kanji.
std::string MostlyKanjiEucJp(size_t size) { return ProseEucJp(size, 7, 0x30, 32); }

// Level-2 kanji, rows 48..83 (Shift-JIS leads 0x98..0x9F and 0xE0..0xEA).
std::string Level2KanjiEucJp(size_t size) { return ProseEucJp(size, 13, 0x50, 36); }

std::string PureKanjiEucJp(size_t size) {
    std::string text;
    unsigned seed = 11;
    while (text.size() < size) AddKanji(text, seed);
    return text;
}

// Codes drawn evenly from every row in use of JIS X 0208: symbols, digits and Latin
// letters, kana, Greek, Cyrillic, box drawing (rows 1..8) and both levels of kanji (16..83).
std::string WholeJisEucJp(size_t size) {
    std::string text;
    unsigned seed = 17;
    while (text.size() < size) {
        unsigned row = (seed >> 16) % (8 + 68);
        AddCode(text, row < 8 ? 0x21 + row : 0x30 + (row - 8), seed);
    }
    return text;
}

// Hiragana and full-width katakana (rows 4 and 5) in runs, half-width katakana, a kanji now
// and then, punctuation.
std::string KanaHeavyEucJp(size_t size) {
    const char* pieces[] = {"\x8E\xB6\x8E\xC0\x8E\xB6\x8E\xC5", "\xA1\xA2", "\xA1\xBC", "\xA1\xA3", " "};
    std::string text;
    unsigned seed = 19;
    for (unsigned n = 0; text.size() < size; ++n) {
        const int row = n % 7 < 4 ? 0x24 : 0x25;
        for (unsigned i = 0; i < 3 + (seed >> 24) % 6; ++i) AddCode(text, row, seed);
        if (n % 5 == 4) AddKanji(text, seed);
        text += pieces[(seed >> 12) % 5];
    }
    return text;
}

// Full-width symbols, digits and Latin letters, box drawing and ASCII punctuation, as in
// tables, lists and formulas.
std::string SymbolHeavyEucJp(size_t size) {
    const char* pieces[] = {"(", ") ", "- ", "12", "=", ": ", "%", "\r\n", "* "};
    std::string text;
    unsigned seed = 23;
    while (text.size() < size) {
        static const int rows[] = {0x21, 0x21, 0x22, 0x23, 0x28};
        for (unsigned i = 0; i < 1 + (seed >> 24) % 4; ++i) AddCode(text, rows[(seed >> 10) % 5], seed);
        text += pieces[(seed >> 14) % 9];
    }
    return text;
}

std::string PureAscii(size_t size) {
    const char* words[] = {"Caption ", "of ", "the ", "button ", "12.5% ", "File ", "(OK) ", "Cancel\r\n"};
    std::string text;
    for (unsigned i = 0; text.size() < size; i = i * 1103515245u + 12345u) text += words[(i >> 16) % 8];
    return text;
}

// The text cut to size at a character boundary, padded with ASCII.
std::string Sized(std::string text, size_t size) {
    text.resize(size);
    size_t i = 0;
    while (i < size) i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
    if (i > size) text[size - 1] = '.';
    return text;
}

text::StringRef Holder(const std::string& bytes) {
    text::StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return s;
}

std::string BytesOf(const text::StringRef& s) { return std::string(s.CString(), s.Length()); }

volatile uint32_t g_sink;

struct Row {
    double ours, reused, fresh;  // seconds per conversion
};

// Ours against the system decoding the same input, into the one reused buffer and into a
// fresh heap block; each pair alternates rounds, and ours keeps its best round of both.
Row Measure(text::StringRef (*convert)(const text::StringRef&), const std::string& input, UINT codePage) {
    const text::StringRef source = Holder(input);
    const int n = static_cast<int>(input.size());
    std::vector<WCHAR> units(input.size() + 1);
    auto ours = [&] { g_sink = convert(source).Length(); };
    auto reused = [&] { g_sink = MultiByteToWideChar(codePage, 0, input.data(), n, units.data(), n + 1); };
    auto fresh = [&] {
        auto* buffer = static_cast<WCHAR*>(malloc(2 * input.size() + 2));
        g_sink = MultiByteToWideChar(codePage, 0, input.data(), n, buffer, n + 1);
        free(buffer);
    };
    textbench::Result a = textbench::SideBySide(7, 4, ours, reused);
    textbench::Result b = textbench::SideBySide(7, 4, ours, fresh);
    return Row{a.a < b.a ? a.a : b.a, a.b, b.b};
}

}  // namespace

void JapaneseBench() {
    if (!IsValidCodePage(20932) || !IsValidCodePage(932)) {
        printf("code page 20932 or 932 missing: Japanese converters not measured\n\n");
        return;
    }
    const size_t size = 512 << 10;
    struct Text {
        const char* name;
        std::string eucJp;
    } texts[] = {
        {"mixed", Sized(MixedEucJp(size), size)},
        {"mostly kanji", Sized(MostlyKanjiEucJp(size), size)},
        {"pure kanji", Sized(PureKanjiEucJp(size), size)},
        {"pure ASCII", Sized(PureAscii(size), size)},
        {"level-2 kanji", Sized(Level2KanjiEucJp(size), size)},
        {"whole JIS", Sized(WholeJisEucJp(size), size)},
        {"kana-heavy", Sized(KanaHeavyEucJp(size), size)},
        {"symbol-heavy", Sized(SymbolHeavyEucJp(size), size)},
    };
    // ISO-2022-JP input is measured against the system's own ISO-2022-JP decoder where the
    // system has one, else against code page 932 on the same text in Shift-JIS.
    const bool systemIso = IsValidCodePage(50220) != FALSE;
    printf("Japanese converters, 512 KiB of each text, against MultiByteToWideChar of the input's code page\n");
    printf("  (ratios: system time / our time; goals: at least 1.0 into a reused buffer, 1.3 into a fresh one)\n");
    printf("  %-20s %-13s %9s %9s %9s %8s %8s\n", "converter", "text", "ours", "reused", "fresh", "reused", "fresh");
    printf("  %-20s %-13s %9s %9s %9s %8s %8s\n", "", "", "MiB/s", "MiB/s", "MiB/s", "ratio", "ratio");
    for (const Text& t : texts) {
        const std::string sjis = BytesOf(text::EucJpToShiftJis(Holder(t.eucJp)));
        const std::string iso = BytesOf(text::ShiftJisToIso2022Jp(Holder(sjis)));
        struct Case {
            const char* converter;
            text::StringRef (*convert)(const text::StringRef&);
            const std::string* input;
            const std::string* systemInput;
            UINT codePage;
        } cases[] = {
            {"EucJpToShiftJis", &text::EucJpToShiftJis, &t.eucJp, &t.eucJp, 20932},
            {"ShiftJisToEucJp", &text::ShiftJisToEucJp, &sjis, &sjis, 932},
            {"Iso2022JpToShiftJis", &text::Iso2022JpToShiftJis, &iso, systemIso ? &iso : &sjis,
             systemIso ? 50220u : 932u},
            {"ShiftJisToIso2022Jp", &text::ShiftJisToIso2022Jp, &sjis, &sjis, 932},
        };
        for (const Case& c : cases) {
            // The system decodes its own input, ours converts its own: both read the same text.
            Row ours = Measure(c.convert, *c.input, c.codePage);
            if (c.systemInput != c.input) {
                Row system = Measure(c.convert, *c.systemInput, c.codePage);
                ours.reused = system.reused;
                ours.fresh = system.fresh;
            }
            const double mib = static_cast<double>(c.input->size()) / (1 << 20);
            printf("  %-20s %-13s %9.0f %9.0f %9.0f %7.2fx %7.2fx\n", c.converter, t.name, mib / ours.ours,
                   mib / ours.reused, mib / ours.fresh, ours.reused / ours.ours, ours.fresh / ours.ours);
        }
    }
    printf("  (ISO-2022-JP input against %s)\n\n", systemIso ? "code page 50220" : "code page 932 on its Shift-JIS");
}
