// ShiftJisToIso2022Jp on any bytes: a sound record within its bound, ending in Roman, with
// nothing but JIS bytes outside Roman; on well-formed Shift-JIS the output is 7-bit.
#include "fuzz_support.h"
#include "text/japanese_converters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    text::StringRef input = FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    text::StringRef output = text::ShiftJisToIso2022Jp(input);
    CheckFreshRecord(output);
    Require(output.Length() <= 5ull * input.Length() + 3, "within the writer's bound");
    if (!memchr(data, 0x1B, size)) {  // escapes of the input itself pass through as bytes
        std::string bytes = BytesOf(output);
        size_t lastEscape = bytes.rfind('\x1B');
        Require(lastEscape == std::string::npos || bytes.compare(lastEscape, 3, "\x1B(J") == 0, "ends in Roman");
        // Outside Roman only JIS bytes are written: the reader takes every byte there for
        // a code, so a raw byte would corrupt the text.
        bool roman = true;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == 0x1B) {
                roman = bytes.compare(i, 3, "\x1B(J") == 0;
                i += 2;
            } else if (!roman) {
                Require(text::InRange(static_cast<unsigned char>(bytes[i]), 0x21, 0x7E), "only JIS bytes outside Roman");
            }
        }
    }

    JapaneseText text = MakeJapaneseText(data, size);
    for (unsigned char c : BytesOf(text::ShiftJisToIso2022Jp(FromBytes(text.shiftJis))))
        Require(c < 0x80, "7-bit output for well-formed input");
    return 0;
}
