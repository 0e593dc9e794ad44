// Room for the output of a Japanese converter, and the finished bytes as a new string whose
// record is no larger than its text plus a small slack.
//
// Caption-sized output (its worst case within kLocalSize) is gathered on the stack and
// copied into a record of its exact size. Longer output is written straight into a record
// sized for the usual case, the input's length and an eighth; the converter runs in slices
// that can never overrun what is left, and when the text grows faster than that (half-width
// katakana into EUC-JP, many shifts into ISO-2022-JP) the record is replaced by one sized at
// the rate seen so far. A record left with more than the slack over its text is copied
// into one of the text's size, unless it is a block the pool would keep and lend for such
// a text anyway (up to 1 MiB, at most twice the text). When no room can be had, the output is counted first through
// the stack room and then written into a record of exactly its size, so a conversion fails
// only when its result itself cannot be had.
#pragma once

#include <stdint.h>

#include "text/jis_arithmetic.h"
#include "text/string_ref.h"

namespace text {

// What the room may hold beyond the text before the text is copied into a record of its
// own size: an eighth of it, and a little for short texts.
constexpr uint64_t OutputSlack(uint64_t length) { return length / 8 + 64; }

class ConverterOutput {
public:
    static constexpr uint32_t kLocalSize = 1024;
    // The bytes a character may read past the end of its slice (an escape's two).
    static constexpr uint32_t kLookAhead = 2;

    // perByte: the most output one input byte gives; atEnd: the most the end of the input
    // adds (a closing escape).
    ConverterOutput(uint32_t inputLength, uint32_t perByte, uint32_t atEnd);
    ConverterOutput(const ConverterOutput&) = delete;
    ConverterOutput& operator=(const ConverterOutput&) = delete;

    // Whether the output is counted first (no room could be had for it), then written.
    bool Counting() const { return counting_; }
    // Where the writing starts.
    uint8_t* Begin() const { return begin_; }
    // How far the next slice may reach from p (the limit given to the converter): the whole
    // rest when it fits the room left from o, else as much as surely fits. Null when the
    // room must grow first (Grow).
    const uint8_t* SliceLimit(const uint8_t* p, const uint8_t* end, const uint8_t* o) const;
    // Replaces the room by a larger one holding what was written up to o, for the rest of
    // the input at the rate seen so far; returns where the writing goes on, or null when
    // no such room can be had.
    uint8_t* Grow(uint8_t* o, uint64_t consumed, uint64_t rest);
    // Counting: the bytes of one slice written from Begin() up to o are added up, and the
    // next slice starts at Begin() again. Returns Begin().
    uint8_t* Count(const uint8_t* o) {
        counted_ += static_cast<uint64_t>(o - begin_);
        return begin_;
    }
    // After counting: room of exactly the counted size, written in one slice from the
    // start of the input. False when it cannot be had.
    bool ReserveCounted();
    // The bytes from Begin() up to o, as a new string (empty when none).
    StringRef Finish(const uint8_t* o);

private:
    bool Reserve(uint64_t bytes);

    uint8_t local_[kLocalSize];
    StringRef record_;  // the room for long output
    uint8_t* begin_ = nullptr;
    uint8_t* end_ = nullptr;
    uint32_t perByte_;
    uint32_t atEnd_;
    bool counting_ = false;
    bool exact_ = false;  // the room is the counted size of the output
    uint64_t counted_ = 0;
};

// Runs a converter over the bytes of source. body(p, limit, end, o, state) converts the
// characters that start before limit (one may read up to kLookAhead bytes past it, never
// past end), writing from o at most perByte bytes for each input byte it reads, and atEnd
// more when limit is end; it moves p past what it read and returns where its writing
// ended. state is the converter's shift state between slices, 0 at the start of each pass.
// The result is the new string, empty when even a record of its exact size cannot be had.
template <typename Body>
StringRef Convert(const StringRef& source, uint32_t perByte, uint32_t atEnd, Body body) {
    if (source.Length() == 0) return {};
    ByteInput in(source.Record());
    ConverterOutput room(source.Length(), perByte, atEnd);
    const uint8_t* const start = in.at;
    const uint8_t* const end = in.end;
    // One call of the body, so that it is inlined once: the passes (write; or count, then
    // write) restart the same loop.
    int state = 0;
    const uint8_t* p = start;
    uint8_t* o = room.Begin();
    for (;;) {
        const uint8_t* limit = room.SliceLimit(p, end, o);
        if (!limit) {
            o = room.Grow(o, static_cast<uint64_t>(p - start), static_cast<uint64_t>(end - p));
            if (!o) {  // no room: counted first, then written exactly
                state = 0;
                p = start;
                o = room.Begin();
            }
            continue;
        }
        o = body(p, limit, end, o, state);
        if (room.Counting()) o = room.Count(o);
        if (limit != end) continue;
        if (!room.Counting()) return room.Finish(o);
        if (!room.ReserveCounted()) return {};
        state = 0;
        p = start;
        o = room.Begin();
    }
}

}  // namespace text
