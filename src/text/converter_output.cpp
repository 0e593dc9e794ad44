#include "text/converter_output.h"

#include <string.h>

#include "text/string_pool.h"

namespace text {
namespace {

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
    if (counted_ <= kLocalSize) return true;  // the stack room holds it
    return Reserve(counted_);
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

}  // namespace text
