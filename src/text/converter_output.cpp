#include "text/converter_output.h"

#include <string.h>

#include "text/string_pool.h"

namespace text {
namespace {

class ConverterOutput {
public:
    static constexpr uint32_t kLocalSize = 1024;
    static constexpr uint32_t kLookAhead = kConverterLookAhead;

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


// A slice shorter than this is not worth a round of the converter: the room grows instead.
constexpr uint64_t kShortestSlice = 64;

// The room for the usual case: the text as long as its input, and the slack.
uint64_t UsualRoom(uint64_t inputLength) { return inputLength + OutputSlack(inputLength); }

}  // namespace

ConverterOutput::ConverterOutput(uint32_t inputLength, uint32_t perByte, uint32_t atEnd)
    : perByte_(perByte), atEnd_(atEnd) {
    const uint64_t worst = static_cast<uint64_t>(perByte) * inputLength + atEnd;
    if (worst <= kLocalSize) {
        begin_ = local_;
        end_ = local_ + kLocalSize;
        return;
    }
    const uint64_t usual = UsualRoom(inputLength);
    if (!Reserve(usual < worst ? usual : worst)) {
        counting_ = true;
        begin_ = local_;
        end_ = local_ + kLocalSize;
    }
}

bool ConverterOutput::Reserve(uint64_t bytes) {
    record_ = StringRef();  // what it held goes first
    if (bytes > UINT32_MAX - 64) return false;
    record_.AllocateRoom(static_cast<uint32_t>(bytes));
    begin_ = record_.MutableBytes();
    end_ = begin_ ? begin_ + record_.Length() : nullptr;
    return begin_ != nullptr;
}

const uint8_t* ConverterOutput::SliceLimit(const uint8_t* p, const uint8_t* end, const uint8_t* o) const {
    if (exact_) return end;  // counted: the room holds all of it
    const uint64_t left = static_cast<uint64_t>(end_ - o);
    const uint64_t rest = static_cast<uint64_t>(end - p);
    if (rest * perByte_ + atEnd_ <= left) return end;
    // Not the last slice: no closing, but the last character may read past the limit.
    const uint64_t bytes = left / perByte_;
    if (bytes < kShortestSlice + kLookAhead) return counting_ ? p + (bytes - kLookAhead) : nullptr;
    return p + (bytes - kLookAhead);
}

uint8_t* ConverterOutput::Grow(uint8_t* o, uint64_t consumed, uint64_t rest) {
    const uint64_t written = static_cast<uint64_t>(o - begin_);
    // The rest at the rate so far (at least a byte for a byte), with the slack; never more
    // than its worst case.
    uint64_t restOut = consumed != 0 && written > consumed ? rest * written / consumed : rest;
    restOut += OutputSlack(restOut);
    // Enough for a slice worth its round, or for all of the rest at its worst.
    const uint64_t slice = perByte_ * (kShortestSlice + kLookAhead);
    if (restOut < slice) restOut = slice;
    const uint64_t worst = rest * perByte_ + atEnd_ + perByte_ * kLookAhead;
    if (restOut > worst) restOut = worst;
    StringRef old = static_cast<StringRef&&>(record_);
    const uint8_t* from = begin_;
    if (!Reserve(written + restOut)) {
        old = StringRef();
        counting_ = true;
        begin_ = local_;
        end_ = local_ + kLocalSize;
        return nullptr;
    }
    memcpy(begin_, from, written);
    return begin_ + written;
}

bool ConverterOutput::ReserveCounted() {
    counting_ = false;
    exact_ = true;
    // A converter may store a whole word where fewer of its bytes are meant (the rest is
    // written over or cut off): room for the counted bytes and such a word's rest.
    const uint64_t room = counted_ + kConverterOverStore;
    if (room <= kLocalSize) return true;  // the stack room holds it
    return Reserve(room);
}

StringRef ConverterOutput::Finish(const uint8_t* o) {
    const uint32_t used = static_cast<uint32_t>(o - begin_);
    StringRef result;
    if (begin_ == local_ || used <= kLocalSize) {
        result.AssignBytes(begin_, used);
        return result;
    }
    // A room the pool could lend again for text of this length (a block of up to
    // kKeepAtMost, at most twice the text) stays as it is; a larger one keeps only the slack.
    const uint64_t room = static_cast<uint64_t>(end_ - begin_);
    const bool lendable = room + kRecordHeaderSize + 2 <= StringPool::kKeepAtMost && room <= 2ull * used;
    if (!lendable && room - used > OutputSlack(used)) {
        result.AssignBytes(begin_, used);
        if (!result.IsEmpty()) return result;  // else the room serves as it is
    }
    record_.SetLength(used);
    return static_cast<StringRef&&>(record_);
}

StringRef Convert(const StringRef& source, uint32_t perByte, uint32_t atEnd, ConverterBody body) {
    if (source.Length() == 0) return {};
    ByteInput in(source.Record());
    ConverterOutput room(source.Length(), perByte, atEnd);
    const uint8_t* const start = in.at;
    const uint8_t* const end = in.end;
    // The passes (write; or count, then write) restart the same loop.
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
