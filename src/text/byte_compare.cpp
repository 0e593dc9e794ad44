#include "text/byte_compare.h"

#include "text/upper_fold_table.h"

namespace text {
namespace {

// ASCII letters to lower case, every other byte as a signed 8-bit value, as the C
// runtime's case-insensitive comparisons do.
int FoldAscii(uint8_t c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<uint8_t>(c - 'A' + 'a');
    return static_cast<int8_t>(c);
}

int Sign(int difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

// Case-insensitive comparison of at most count bytes; atNul ends it after a shared NUL (a
// C string's end), otherwise a NUL is a byte like any other.
int CompareAsciiFolded(const uint8_t* a, const uint8_t* b, uint32_t count, bool atNul) {
    for (uint32_t i = 0; i < count; ++i) {
        int difference = FoldAscii(a[i]) - FoldAscii(b[i]);
        if (difference != 0) return Sign(difference);
        if (atNul && a[i] == 0) break;
    }
    return 0;
}

}  // namespace

int CompareCStrings(const char* a, const char* b) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    return CompareAsciiFolded(reinterpret_cast<const uint8_t*>(a), reinterpret_cast<const uint8_t*>(b), UINT32_MAX, true);
}

int CompareBytes(const void* a, uint32_t lengthA, const void* b, uint32_t lengthB) {
    auto* x = static_cast<const uint8_t*>(a);
    auto* y = static_cast<const uint8_t*>(b);
    if (lengthA == lengthB) {
        if (!x) return y ? -1 : 0;
        if (!y) return 1;
        return CompareAsciiFolded(x, y, lengthA, false);  // runs, not C strings: every byte counts
    }
    // A missing run with a length counts as empty.
    uint32_t common = lengthA < lengthB ? lengthA : lengthB;
    if (!x || !y) common = 0;
    for (uint32_t i = 0; i < common; ++i) {
        int folded = static_cast<int8_t>(UpperFoldTable[x[i]]) - static_cast<int8_t>(UpperFoldTable[y[i]]);
        if (folded != 0) return Sign(folded);
    }
    return lengthA > lengthB ? 1 : -1;
}

}  // namespace text
