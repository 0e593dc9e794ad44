// The growing output of a Japanese converter: room for a known bound of bytes, on the
// stack for caption-sized text, and the finished bytes as a new string.
#pragma once

#include <stdint.h>

#include "text/string_ref.h"

namespace text {

class ConverterOutput {
public:
    // Room for maxBytes; Usable() is false when that much cannot be had.
    explicit ConverterOutput(uint64_t maxBytes);
    ~ConverterOutput();
    ConverterOutput(const ConverterOutput&) = delete;
    ConverterOutput& operator=(const ConverterOutput&) = delete;

    bool Usable() const { return begin_ != nullptr; }
    // The low 8 bits of b.
    void Put(int b) { *end_++ = static_cast<uint8_t>(b); }
    // ESC followed by two bytes.
    void PutEscape(char first, char second) {
        Put(0x1B);
        Put(first);
        Put(second);
    }
    // The bytes written so far, as a new string (empty when none).
    StringRef Finish() const;

private:
    uint8_t local_[1024];
    uint8_t* begin_ = nullptr;
    uint8_t* end_ = nullptr;
};

}  // namespace text
