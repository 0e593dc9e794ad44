// The four Japanese converters against their first, byte-at-a-time form (the reference
// under tests/text/): byte-identical output on the fuzz bytes, on the same bytes read as
// range edges, on well-formed text built from them, and on each stretched past the stack
// room.
#include "differential_inputs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace textfuzz;
    if (size > 4096) return 0;
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const JapaneseText text = MakeJapaneseText(data, size);
    const std::string inputs[] = {raw, textdiff::EdgeBytes(data, size), text.shiftJis, text.eucJp};
    for (const std::string& input : inputs) {
        Require(!textdiff::FirstDifference(input), "converters agree with the reference");
        Require(!textdiff::FirstDifference(textdiff::Stretched(input)), "converters agree on long input");
    }
    return 0;
}
