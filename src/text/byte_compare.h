// Case-blind comparisons of NUL-terminated strings and of byte runs.
#pragma once

#include <stdint.h>

namespace text {

// Null-safe and case-blind for ASCII letters; other bytes compare as signed 8-bit values.
// Both null: 0; only a null: -1; only b null: 1. Otherwise -1, 0 or 1.
int CompareCStrings(const char* a, const char* b);

// 0 only for runs of equal length equal apart from the case of ASCII letters; a NUL inside
// a run is compared like any other byte. Runs of
// unequal length compare through UpperFoldTable, the longer one winning a tie.
int CompareBytes(const void* a, uint32_t lengthA, const void* b, uint32_t lengthB);

}  // namespace text
