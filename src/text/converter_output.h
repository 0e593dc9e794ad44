// Room for the output of a Japanese converter, a known bound of bytes, and the finished
// bytes as a new string. Caption-sized output is gathered on the stack and copied into a
// record of its exact size; longer output is written straight into a record of the bound,
// which is then cut to the bytes written and handed over as it is (the pool keeps the last
// large block freed, so the next long conversion writes into pages already mapped).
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
    // The writer, at the start of the room. The converter keeps it as a local value (so
    // its position stays in a register) and hands it back to Finish.
    ByteOutput Writer() const { return ByteOutput{begin_}; }
    // The bytes from the start of the room up to the writer, as a new string (empty when
    // none).
    StringRef Finish(ByteOutput writer);

private:
    static constexpr uint32_t kLocalSize = 1024;
    uint8_t local_[kLocalSize];
    StringRef record_;  // the room for long output
    uint8_t* begin_ = nullptr;
};

// Runs a converter's loop over the bytes of source into room for bound bytes: body(p, end,
// o) reads from p up to end, writes from o on, and returns where its writing ended. The
// pointers are the loop's own locals, so they stay in registers; the result is the new
// string, empty when the room could not be had.
template <typename Body>
StringRef Convert(const StringRef& source, uint64_t bound, Body body) {
    ConverterOutput room(bound);
    if (!room.Usable()) return {};
    ByteInput in(source.Record());
    ByteOutput out = room.Writer();
    out.at = body(in.at, in.end, out.at);
    return room.Finish(out);
}

}  // namespace text
