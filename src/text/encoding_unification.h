// Choosing one encoding for two strings.
#pragma once

#include "text/host_encoding.h"
#include "text/string_ref.h"

namespace text {

// The encoding in which the bytes of both a and b are valid unchanged, or EncodingUnknown
// (force chooses UTF-16 or UTF-8 instead).
HostEncoding CombineEncodings(HostEncoding a, HostEncoding b, bool force);

// Brings both holders into one encoding, converting where needed, and returns it; after
// any result but EncodingUnknown both hold text in that encoding.
HostEncoding UnifyEncodings(StringRef* s1, StringRef* s2);

}  // namespace text
