// ShiftJisToEucJp on any bytes: a sound record at most twice the input; on well-formed
// Shift-JIS, EucJpToShiftJis gives the input back.
#include "fuzz_support.h"
#include "text/japanese_converters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    text::StringRef input = FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    text::StringRef output = text::ShiftJisToEucJp(input);
    CheckFreshRecord(output);
    Require(output.Length() <= 2 * input.Length(), "EUC-JP is at most twice as long");

    JapaneseText text = MakeJapaneseText(data, size);
    text::StringRef eucJp = text::ShiftJisToEucJp(FromBytes(text.shiftJis));
    Require(BytesOf(eucJp) == text.eucJp, "Shift-JIS to EUC-JP");
    Require(BytesOf(text::EucJpToShiftJis(eucJp)) == text.shiftJis, "round trip");
    return 0;
}
