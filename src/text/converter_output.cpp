#include "text/converter_output.h"

#include <stdlib.h>

namespace text {

ConverterOutput::ConverterOutput(uint64_t maxBytes) {
    if (maxBytes <= sizeof local_) begin_ = local_;
    else if (maxBytes < UINT32_MAX / 2) begin_ = static_cast<uint8_t*>(malloc(static_cast<size_t>(maxBytes)));
    end_ = begin_;
}

ConverterOutput::~ConverterOutput() {
    if (begin_ != local_) free(begin_);
}

StringRef ConverterOutput::Finish() const {
    StringRef result;
    result.AssignBytes(begin_, static_cast<uint32_t>(end_ - begin_));
    return result;
}

}  // namespace text
