// Room for the output of a Japanese converter, and the finished bytes as a new string whose
// record is no larger than its text plus a small slack.
//
// Caption-sized output (its worst case within the stack room of 1,024 bytes) is gathered on
// the stack and copied into a record of its exact size. Longer output is written straight
// into a record sized for the usual case, the input's length and an eighth; the converter
// runs in slices that can never overrun what is left, and when the text grows faster than
// that (half-width katakana into EUC-JP, many shifts into ISO-2022-JP) the record is
// replaced by one sized at the rate seen so far. A record left with more than the slack
// over its text is copied into one of the text's size, unless it is a block the pool would
// keep and lend for such a text anyway (up to 1 MiB, at most twice the text). When no room
// can be had, the output is counted first through the stack room and then written into a
// record of exactly its size, so a conversion fails only when its result itself cannot be
// had.
#pragma once

#include <stdint.h>

#include "text/jis_arithmetic.h"
#include "text/string_ref.h"

namespace text {

// What the room may hold beyond the text before the text is copied into a record of its
// own size: an eighth of it, and a little for short texts.
constexpr uint64_t OutputSlack(uint64_t length) { return length / 8 + 64; }

// The bytes a character may read past the end of its slice (an escape's two).
constexpr uint32_t kConverterLookAhead = 2;
// The bytes a converter may write past the end of its output: it may store a word where
// fewer bytes are meant, and only where a worst case of the rest would need them, except
// at the end of the output.
constexpr uint32_t kConverterOverStore = 4;

// A converter's loop over one slice: converts the characters that start before limit (one
// may read up to kConverterLookAhead bytes past it, never past end), writing from o; moves
// p past what it read and returns where its writing ended. state is the converter's shift
// state between slices, 0 at the start of each pass.
using ConverterBody = uint8_t* (*)(const uint8_t*& p, const uint8_t* limit, const uint8_t* end, uint8_t* o,
                                   int& state);

// Runs body over the bytes of source, a slice at a time. It writes at most perByte bytes
// for each input byte it reads, and atEnd more when limit is end. The result is the new
// string, empty when even a record of its exact size cannot be had. One driver for all the
// converters: a slice is long, so the call through the pointer costs nothing that counts.
StringRef Convert(const StringRef& source, uint32_t perByte, uint32_t atEnd, ConverterBody body);

}  // namespace text
