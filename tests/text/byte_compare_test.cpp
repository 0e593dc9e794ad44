#include <gtest/gtest.h>

#include <string.h>

#include "text/byte_compare.h"
#include "text/upper_fold_table.h"

using namespace text;

TEST(UpperFoldTable, FoldsTheListedBytesOnly) {
    const uint8_t folds[][2] = {
        {0x87, 0xE7}, {0x88, 0xCB}, {0x89, 0xE5}, {0x8A, 0x80}, {0x8B, 0xCC}, {0x8C, 0x81}, {0x8D, 0x82},
        {0x8E, 0x83}, {0x8F, 0xE9}, {0x90, 0xE6}, {0x91, 0xE8}, {0x92, 0xEA}, {0x93, 0xED}, {0x94, 0xEB},
        {0x95, 0xEC}, {0x96, 0x84}, {0x97, 0xEE}, {0x98, 0xF1}, {0x99, 0xEF}, {0x9A, 0x85}, {0x9B, 0xCD},
        {0x9C, 0xF2}, {0x9D, 0xF4}, {0x9E, 0xF3}, {0x9F, 0x86}, {0xBE, 0xAE}, {0xBF, 0xAF}, {0xCF, 0xCE},
        {0xD8, 0xD9}, {0xF5, 0x49},
    };
    uint8_t expected[256];
    for (int i = 0; i < 256; ++i) expected[i] = static_cast<uint8_t>(i >= 'a' && i <= 'z' ? i - 32 : i);
    for (const auto& fold : folds) expected[fold[0]] = fold[1];
    int changed = 0;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(expected[i], UpperFoldTable[i]) << std::hex << i;
        changed += UpperFoldTable[i] != i;
    }
    EXPECT_EQ(56, changed);
}

TEST(CompareCStrings, NullSafeAndCaseBlind) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {nullptr, nullptr, 0}, {nullptr, "", -1}, {"", nullptr, 1},       {"", "", 0},
        {"SysTabControl32", "systabcontrol32", 0}, {"abc", "abd", -1},     {"abd", "ABC", 1},
        {"ab", "abc", -1},     {"abc", "ab", 1},   {"_", "a", -1},         {"_", "A", -1},  // '_' (0x5F) < 'a'
        {"\x80", "a", -1},     {"a", "\xE9", 1},   {"\xC9", "\xE9", -1},  // no folding beyond ASCII
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, CompareCStrings(c.a, c.b)) << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
}

TEST(CompareBytes, EqualLengthsAreCaseBlindForAsciiOnly) {
    struct Case {
        const char* a;
        const char* b;
        uint32_t length;
        int result;
    } cases[] = {
        {"abc", "ABC", 3, 0},
        {"aBc", "AbC", 3, 0},
        {"abc", "abd", 3, -1},
        {"\xE9", "\xC9", 1, 1},       // signed bytes: both negative, 0xE9 is the greater
        {"\x80", "a", 1, -1},         // 0x80 is negative as a signed byte
        {"a\0x", "a\0y", 3, -1},      // a shared NUL does not end a run: the whole length counts
        {"A\0b", "a\0B", 3, 0},
        {"\0\0\0", "\0\0\0", 3, 0},
        {"abcdef", "abcxyz", 3, 0},   // only the first length bytes count
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, CompareBytes(c.a, c.length, c.b, c.length)) << c.a;
    EXPECT_EQ(0, CompareBytes(nullptr, 3, nullptr, 3));
    EXPECT_EQ(-1, CompareBytes(nullptr, 3, "abc", 3));
    EXPECT_EQ(1, CompareBytes("abc", 3, nullptr, 3));
}

TEST(CompareBytes, UnequalLengthsNeverCompareEqual) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"abc", "abcd", -1},
        {"abcd", "abc", 1},
        {"ABC", "abcd", -1},       // folded alike, the longer wins
        {"abd", "abcd", 1},        // the first folded difference decides
        {"\x8E", "\x83x", -1},     // Mac Roman e-acute folds to E-acute: equal, then the longer wins
        {"\x8A", "\x81x", -1},     // 0x8A folds to 0x80, below 0x81
        {"\xF5", "Ix", -1},        // dotless i folds to I
        {"z", "\x80x", 1},         // signed: 0x80 is negative
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, CompareBytes(c.a, static_cast<uint32_t>(strlen(c.a)), c.b, static_cast<uint32_t>(strlen(c.b))))
            << c.a << " / " << c.b;
    EXPECT_EQ(-1, CompareBytes(nullptr, 2, "ab", 3));
    EXPECT_EQ(1, CompareBytes("ab", 3, nullptr, 2));
}
