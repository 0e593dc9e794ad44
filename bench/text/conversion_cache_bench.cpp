// ToUtf16 of a 21-byte Windows-1252 caption: a cache hit (a caption converted just before,
// as during one redraw) and a fresh conversion (two captions taking turns, so that each
// call misses the one-entry cache), both against one MultiByteToWideChar(1252) of the same
// bytes into a reused buffer, all three in alternating rounds of one run.
#include <windows.h>

#include <stdio.h>

#include "bench_clock.h"
#include "text/text_conversion.h"

namespace {
volatile uint32_t g_sink;
}

void ConversionCacheBench() {
    const char caption[] = "Caf\xE9 cr\xE8me br\xFBl\xE9" "e \x80 5";
    text::StringRef a = text::StringRef::FromCString(caption, 0x500);
    text::StringRef b = text::StringRef::FromCString(caption, 0x500);
    text::StringRef c = text::StringRef::FromCString(caption, 0x500);
    const int n = static_cast<int>(a.Length());
    WCHAR units[64];
    bool flip = false;
    auto hit = [&] { g_sink = text::ToUtf16(a).Length(); };
    auto fresh = [&] {
        flip = !flip;
        g_sink = text::ToUtf16(flip ? b : c).Length();
    };
    auto system = [&] { g_sink = MultiByteToWideChar(1252, 0, caption, n, units, 64); };
    hit();
    textbench::Result h = textbench::SideBySide(15, 20000, hit, system);
    textbench::Result f = textbench::SideBySide(15, 20000, fresh, system);
    const double call = h.b < f.b ? h.b : f.b;
    printf("ToUtf16 of a %d-byte Windows-1252 caption, against one MultiByteToWideChar(1252) of it\n", n);
    printf("  MultiByteToWideChar(1252)    %8.1f ns\n", call * 1e9);
    printf("  cache hit                    %8.1f ns   %5.2fx the call (goal: at most 0.25x)\n", h.a * 1e9, h.a / call);
    printf("  fresh conversion             %8.1f ns   %5.2fx the call (goal: at most 2.5x)\n\n", f.a * 1e9,
           f.a / call);
}
