// ToUtf16 of a caption that was just converted (a cache hit, as during one redraw)
// against a fresh conversion of an equal caption.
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
    bool flip = false;
    auto hit = [&] { g_sink = text::ToUtf16(a).Length(); };
    auto fresh = [&] {  // b and c take turns, so each call misses the one-entry cache
        flip = !flip;
        g_sink = text::ToUtf16(flip ? b : c).Length();
    };
    hit();
    textbench::Result r = textbench::SideBySide(9, 20000, hit, fresh);
    printf("ToUtf16 of a %u-byte Windows-1252 caption\n", a.Length());
    printf("  cache hit                    %8.1f ns\n", r.a * 1e9);
    printf("  fresh conversion             %8.1f ns\n", r.b * 1e9);
    printf("  a hit is %.1fx faster\n", r.b / r.a);
}
