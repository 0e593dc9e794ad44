// EucJpToShiftJis on any bytes: a sound record no longer than the input; on well-formed
// EUC-JP, ShiftJisToEucJp gives the input back.
#include "fuzz_support.h"
#include "text/japanese_converters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    text::StringRef input = FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    text::StringRef output = text::EucJpToShiftJis(input);
    CheckFreshRecord(output);
    Require(output.Length() <= input.Length(), "Shift-JIS is never longer than EUC-JP");

    JapaneseText text = MakeJapaneseText(data, size);
    text::StringRef shiftJis = text::EucJpToShiftJis(FromBytes(text.eucJp));
    Require(BytesOf(shiftJis) == text.shiftJis, "EUC-JP to Shift-JIS");
    Require(BytesOf(text::ShiftJisToEucJp(shiftJis)) == text.eucJp, "round trip");
    return 0;
}
