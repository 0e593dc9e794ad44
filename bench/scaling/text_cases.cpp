// The text code at growing sizes, from 16 B to 64 MiB of input: ToUtf16 of Windows-1252 and
// of UTF-8 text, and the four Japanese converters on mixed Japanese text. Time per input
// byte; the heap held beyond the input, per input byte, once the timed conversions are
// over: with one more result alive, and after it is let go (the program's own heap
// functions are watched; only the text code allocates meanwhile, and it starts each case
// holding nothing).
#include "scaling/scaling_cases.h"

#include <string.h>

#include <string>

#include "scaling/plugin_heap.h"
#include "text/japanese_converters.h"
#include "text/text_conversion.h"
#include "text/text_unload.h"

namespace scaling {
namespace {

// Whole pieces of caption-like text while they fit, then spaces to the exact size.
std::string Fill(const char* const* pieces, int count, size_t size) {
    std::string text;
    text.reserve(size);
    for (unsigned i = 1;; i = i * 69069u + 1) {
        const char* piece = pieces[(i >> 20) % count];
        if (text.size() + strlen(piece) > size) break;
        text += piece;
    }
    text.append(size - text.size(), ' ');
    return text;
}

std::string Windows1252(size_t size) {
    const char* const pieces[] = {"Caf\xE9 ", "cr\xE8me ", "br\xFBl\xE9" "e ", "\x80 5 ", "Na\xEFve ", "r\xE9sum\xE9\r\n"};
    return Fill(pieces, 6, size);
}

std::string Utf8(size_t size) {
    const char* const pieces[] = {"Caf\xC3\xA9 ", "\xE6\x97\xA5\xE6\x9C\xAC ", "text ", "\xE2\x82\xAC 5 ", "\xD0\x96 ",
                                  "\xF0\x9F\x98\x80\r\n"};
    return Fill(pieces, 6, size);
}

// ASCII, kanji, hiragana, full- and half-width katakana: the same pieces in each of the
// three Japanese encodings, written out here so that no converter makes another's input.
std::string EucJp(size_t size) {
    const char* const pieces[] = {"File ", "\xB4\xC1\xBB\xFA", "\xA4\xA2\xA4\xA4", " 12% ", "\xA5\xAB\xA5\xBF",
                                  "\x8E\xB6\x8E\xC0", "\xC6\xFC\xCB\xDC", "\r\n"};
    return Fill(pieces, 8, size);
}

std::string ShiftJis(size_t size) {
    const char* const pieces[] = {"File ", "\x8A\xBF\x8E\x9A", "\x82\xA0\x82\xA2", " 12% ", "\x83\x4A\x83\x5E",
                                  "\xB6\xC0", "\x93\xFA\x96\x7B", "\r\n"};
    return Fill(pieces, 8, size);
}

std::string Iso2022Jp(size_t size) {
    const char* const pieces[] = {"File ", "\x1B$B4A;z\x1B(B", "\x1B$B$\"$$\x1B(B", " 12% ", "\x1B$B%+%?\x1B(B",
                                  "\x1B(I6@\x1B(B", "\x1B$BF|K\\\x1B(B", "\r\n"};
    return Fill(pieces, 8, size);
}

text::StringRef Holder(const std::string& bytes, text::HostEncoding encoding) {
    text::StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    s.SetEncoding(encoding);
    return s;
}

typedef text::StringRef (*Conversion)(const text::StringRef&);

struct TextCase {
    const char* what;
    Conversion convert;
    std::string (*input)(size_t size);
    text::HostEncoding encoding;
};

text::StringRef Utf16(const text::StringRef& s) { return text::ToUtf16(s); }

const TextCase kCases[] = {
    {"ToUtf16 of Windows-1252 text", Utf16, Windows1252, 0x500},
    {"ToUtf16 of UTF-8 text", Utf16, Utf8, text::EncodingUtf8},
    {"EucJpToShiftJis", text::EucJpToShiftJis, EucJp, text::EncodingEucJp},
    {"ShiftJisToEucJp", text::ShiftJisToEucJp, ShiftJis, 0xA01},
    {"Iso2022JpToShiftJis", text::Iso2022JpToShiftJis, Iso2022Jp, text::EncodingIso2022Jp},
    {"ShiftJisToIso2022Jp", text::ShiftJisToIso2022Jp, ShiftJis, 0xA01},
};
const int kCaseCount = sizeof(kCases) / sizeof(kCases[0]);

}  // namespace

void TextCases(bool heapWatched, ScalingTable& table) {
    ScalingRow rows[kCaseCount];
    for (int c = 0; c < kCaseCount; ++c) {
        rows[c].what = kCases[c].what;
        rows[c].unit = "byte";
        rows[c].heapCounted = heapWatched;
    }
    for (size_t size = 16; size <= (64u << 20); size *= 16) {
        for (int c = 0; c < kCaseCount; ++c) {
            const TextCase& k = kCases[c];
            // Nothing of the text code's is held between cases.
            text::ForgetConversions();
            text::ReleaseTextMemory();
            // Two holders of the input: ToUtf16 keeps its last conversion, and taking turns
            // makes every call convert.
            const std::string bytes = k.input(size);
            text::StringRef inputs[2] = {Holder(bytes, k.encoding), Holder(bytes, k.encoding)};
            const HeapHeld before = HeapNow();
            const int repetitions = size >= (1u << 20) ? 1 : static_cast<int>((1u << 20) / size);
            bool failed = false;
            int turn = 0;
            const double perByte = BestPerItem(
                static_cast<double>(size) * repetitions, 3, 30, 8 << 20, nullptr,
                [&] {
                    for (int i = 0; i < repetitions; ++i) {
                        turn ^= 1;
                        if (k.convert(inputs[turn]).Length() == 0) failed = true;
                    }
                },
                nullptr);
            rows[c].sizes.push_back(static_cast<double>(size));
            rows[c].secondsPerItem.push_back(failed ? -1 : perByte);
            // What the rounds left held and one more result, then with that result let go.
            text::ForgetConversions();
            {
                const text::StringRef result = k.convert(inputs[0]);
                rows[c].held = HeapNow() - before;
            }
            text::ForgetConversions();
            rows[c].heldAfter = HeapNow() - before;
            rows[c].heldPer = static_cast<double>(size);
        }
        if (size == (64u << 20)) break;
        if (size * 16 > (64u << 20)) size = (64u << 20) / 16;
    }
    text::ForgetConversions();
    text::ReleaseTextMemory();
    for (const ScalingRow& row : rows) table.Add(row);
}

}  // namespace scaling
