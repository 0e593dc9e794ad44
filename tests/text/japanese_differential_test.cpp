// The four Japanese converters against their first, byte-at-a-time form over seeded random
// and adversarial input, short (the stack room) and long (a record of the bound).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "differential_inputs.h"

TEST(JapaneseDifferential, RandomAndEdgeBytesGiveTheReferenceOutput) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 600; ++round) {
        const size_t size = round % 3 == 0 ? random() % 4000 : random() % 64;
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const std::string edges = textdiff::EdgeBytes(reinterpret_cast<const uint8_t*>(bytes.data()), size);
        for (const std::string& input : {bytes, edges}) {
            const char* differing = textdiff::FirstDifference(input);
            ASSERT_EQ(nullptr, differing) << "round " << round << ", " << input.size() << " bytes";
        }
    }
}

TEST(JapaneseDifferential, EveryTwoByteSequenceGivesTheReferenceOutput) {
    // All pairs of bytes, alone, after kanji and inside a long run.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string pair{static_cast<char>(a), static_cast<char>(b)};
            for (const std::string& input : {pair, "\x88\x9F" + pair, "\xB0\xA1\x1B$B" + pair + "x", "\xB1" + pair}) {
                const char* differing = textdiff::FirstDifference(input);
                ASSERT_EQ(nullptr, differing) << std::hex << a << " " << b;
            }
        }
    std::string all;
    for (int a = 0; a < 256; ++a) all += static_cast<char>(a);
    EXPECT_EQ(nullptr, textdiff::FirstDifference(all + all + all + all + all));
}
