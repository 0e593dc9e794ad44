/*
 * Chooses the room by the bound, then how to hand it over by the bytes written.
 */
#include "text/converter_output.h"

namespace text {

ConverterOutput::ConverterOutput(uint64_t maxBytes) {
    if (maxBytes <= kLocalSize) {
        begin_ = local_;
    } else if (maxBytes < UINT32_MAX / 2) {
        // From UINT32_MAX / 2 up, begin_ stays null.
        record_.Allocate(static_cast<uint32_t>(maxBytes));
        begin_ = record_.MutableBytes();
    }
}

StringRef ConverterOutput::Finish(ByteOutput writer) {
    uint32_t used = static_cast<uint32_t>(writer.at - begin_);
    StringRef result;
    // Bound 3000 with 900 bytes written also copies, sparing the result an oversized record.
    if (begin_ == local_ || used <= kLocalSize) {
        result.AssignBytes(begin_, used);
    } else {
        record_.SetLength(used);
        result = static_cast<StringRef&&>(record_);
    }
    return result;
}

}  // namespace text
