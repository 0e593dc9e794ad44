// Encoding-aware comparison and joining of strings.
#pragma once

#include "text/string_ref.h"

namespace text {

// 0 when equal, case-blind for ASCII letters; text in different encodings is unified
// first (the callers' holders are not changed).
int Compare(const StringRef& a, const StringRef& b);

// a's text followed by b's.
StringRef Concat(const StringRef& a, const StringRef& b);

// source followed by the byte c.
StringRef AppendByte(const StringRef& source, uint8_t c);

}  // namespace text
