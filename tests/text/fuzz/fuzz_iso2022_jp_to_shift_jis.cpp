// Iso2022JpToShiftJis on any bytes (escapes cut short, kanji bytes without partner): a
// sound record no longer than the input; the writer's output reads back exactly.
#include "fuzz_support.h"
#include "text/japanese_converters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    text::StringRef input = FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    text::StringRef output = text::Iso2022JpToShiftJis(input);
    CheckFreshRecord(output);
    Require(output.Length() <= input.Length(), "Shift-JIS is never longer than ISO-2022-JP");

    JapaneseText text = MakeJapaneseText(data, size);
    text::StringRef iso = text::ShiftJisToIso2022Jp(FromBytes(text.shiftJis));
    Require(BytesOf(text::Iso2022JpToShiftJis(iso)) == text.shiftJis, "round trip");
    return 0;
}
