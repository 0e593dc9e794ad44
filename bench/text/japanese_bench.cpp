// EucJpToShiftJis and ShiftJisToEucJp on 1 MiB of mixed text against Windows' own
// MultiByteToWideChar for code page 20932 on the same text.
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "bench_clock.h"
#include "text/japanese_converters.h"

namespace {

// Mixed caption-like text: ASCII words and digits, kanji, hiragana, full-width and
// half-width katakana, punctuation and line breaks, in EUC-JP.
std::string MixedEucJp(size_t size) {
    const char* pieces[] = {
        "Caption ", "\xB4\xC1\xBB\xFA", "\xA4\xA2\xA4\xA4\xA4\xA6", " 12.5% ", "\xA5\xAB\xA5\xBF\xA5\xAB\xA5\xCA",
        "\x8E\xB6\x8E\xC0\x8E\xB6\x8E\xC5", "\xA1\xA2", "\xC6\xFC\xCB\xDC\xB8\xEC", "(OK)", "\r\n",
        "\xBF\xB7\xA4\xB7\xA4\xA4", "File ",
    };
    std::string text;
    for (unsigned i = 0; text.size() < size; i = i * 1103515245u + 12345u) text += pieces[(i >> 16) % 12];
    text.resize(size);
    if (static_cast<unsigned char>(text.back()) >= 0x80) text.back() = '.';
    return text;
}

volatile uint32_t g_sink;

}  // namespace

void JapaneseBench() {
    const size_t size = 1 << 20;
    const std::string eucJp = MixedEucJp(size);
    text::StringRef euc;
    euc.AssignBytes(eucJp.data(), static_cast<uint32_t>(eucJp.size()));
    text::StringRef sjis = text::EucJpToShiftJis(euc);
    std::vector<WCHAR> units(eucJp.size() + 1);
    auto system = [&] {
        g_sink = MultiByteToWideChar(20932, 0, eucJp.data(), static_cast<int>(eucJp.size()), units.data(),
                                     static_cast<int>(units.size()));
    };
    if (!IsValidCodePage(20932)) {
        printf("code page 20932 missing: Japanese converters not measured\n\n");
        return;
    }
    // The same call as ConvertText makes it: into a new string of 2n + 1 bytes.
    auto systemNew = [&] {
        text::StringRef result;
        result.AssignBytes(nullptr, 2 * euc.Length() + 1);
        g_sink = MultiByteToWideChar(20932, 0, eucJp.data(), static_cast<int>(eucJp.size()),
                                     reinterpret_cast<LPWSTR>(result.MutableBytes()), static_cast<int>(euc.Length()));
    };
    auto newString = [&] {  // what a new 1 MiB result costs before any byte is converted
        text::StringRef result;
        result.AssignBytes(nullptr, euc.Length());
        uint8_t* bytes = result.MutableBytes();
        for (uint32_t i = 0; i < result.Length(); i += 4096) bytes[i] = 1;
        g_sink = bytes[0];
    };
    auto toShiftJis = [&] { g_sink = text::EucJpToShiftJis(euc).Length(); };
    auto toEucJp = [&] { g_sink = text::ShiftJisToEucJp(sjis).Length(); };
    textbench::Result a = textbench::SideBySide(9, 10, toShiftJis, system);
    textbench::Result b = textbench::SideBySide(9, 10, toEucJp, systemNew);
    textbench::Result c = textbench::SideBySide(9, 10, newString, system);
    const double mib = static_cast<double>(size) / (1 << 20);
    const double systemReused = a.b < c.b ? a.b : c.b;
    printf("1 MiB of mixed Japanese text (EUC-JP %u bytes, Shift-JIS %u bytes)\n", euc.Length(), sjis.Length());
    printf("  EucJpToShiftJis                          %6.0f MiB/s\n", mib / a.a);
    printf("  ShiftJisToEucJp                          %6.0f MiB/s\n", mib / b.a);
    printf("  MultiByteToWideChar(20932), same buffer  %6.0f MiB/s\n", mib / systemReused);
    printf("  MultiByteToWideChar(20932), new string   %6.0f MiB/s\n", mib / b.b);
    printf("  (a new 1 MiB string alone: %.0f us)\n", c.a * 1e6);
    printf("  against the system into one reused buffer: EucJpToShiftJis %.1fx, ShiftJisToEucJp %.1fx\n",
           systemReused / a.a, systemReused / b.a);
    printf("  against the system into a new string:      EucJpToShiftJis %.1fx, ShiftJisToEucJp %.1fx"
           " (goal: at least 2x)\n\n", b.b / a.a, b.b / b.a);
}
