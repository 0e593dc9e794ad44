// Room for the output of a Japanese converter, a known bound of bytes, and the finished
// bytes as a new string. Caption-sized output is gathered on the stack and copied into a
// record of its exact size; longer output is written straight into a record of the bound,
// which is then cut to the bytes written (or copied when less than half of it is used).
#pragma once

#include <stdint.h>

#include "text/jis_arithmetic.h"
#include "text/string_ref.h"

namespace text {

class ConverterOutput {
public:
    // Usable() is false when maxBytes cannot be had.
    explicit ConverterOutput(uint64_t maxBytes);
    ConverterOutput(const ConverterOutput&) = delete;
    ConverterOutput& operator=(const ConverterOutput&) = delete;

    bool Usable() const { return begin_ != nullptr; }
    // The writer, at the start of the room.
    ByteOutput Writer() const { return ByteOutput{begin_}; }
    // The bytes from the start of the room up to the writer, as a new string (empty when
    // none).
    StringRef Finish(const ByteOutput& writer);

private:
    static constexpr uint32_t kLocalSize = 1024;
    uint8_t local_[kLocalSize];
    StringRef record_;  // the room for long output
    uint8_t* begin_ = nullptr;
};

}  // namespace text
