#include <gtest/gtest.h>

#include <stdint.h>

#include "text/string_pool.h"

using text::StringPool;

namespace {

uint8_t* Bytes(void* p) { return static_cast<uint8_t*>(p); }

}  // namespace

TEST(StringPool, ZeroSizeAndNullBlock) {
    StringPool pool;
    EXPECT_EQ(nullptr, pool.Alloc(0));
    pool.Free(nullptr, 20);
    pool.Free(nullptr, 4000);
    EXPECT_EQ(nullptr, text::PoolAlloc(0));
    text::PoolFree(nullptr, 8);
}

TEST(StringPool, ChunkGivesThirtyTwoBlocksOf252ThenANewChunk) {
    StringPool pool;
    uint8_t* first = Bytes(pool.Alloc(252));
    for (int i = 1; i < 32; ++i) EXPECT_EQ(first + 252 * i, pool.Alloc(249 + i % 4)) << i;  // 249..252: class 63
    uint8_t* next = Bytes(pool.Alloc(252));
    EXPECT_FALSE(next >= first && next < first + StringPool::kChunkSize) << "the 128 bytes left are not enough";
    // The new chunk goes on from there; the old remainder is never used again.
    EXPECT_EQ(next + 252, pool.Alloc(8));
    EXPECT_EQ(next + 260, pool.Alloc(120));
}

TEST(StringPool, RemainderServesRequestsThatFitExactly) {
    StringPool pool;
    uint8_t* first = Bytes(pool.Alloc(252));
    for (int i = 1; i < 32; ++i) pool.Alloc(252);
    EXPECT_EQ(first + 32 * 252, pool.Alloc(128)) << "128 bytes left, 128 wanted";
    uint8_t* fresh = Bytes(pool.Alloc(4));
    EXPECT_FALSE(fresh >= first && fresh < first + StringPool::kChunkSize);
}

TEST(StringPool, FreedBlocksComeBackLastInFirstOutPerClass) {
    StringPool pool;
    void* a = pool.Alloc(20);
    void* b = pool.Alloc(17);  // class 5 too
    void* c = pool.Alloc(24);  // class 6
    pool.Free(a, 20);
    pool.Free(b, 17);
    pool.Free(c, 24);
    EXPECT_EQ(c, pool.Alloc(21));
    EXPECT_EQ(b, pool.Alloc(18));
    EXPECT_EQ(a, pool.Alloc(19));
    void* fresh = pool.Alloc(20);
    EXPECT_NE(a, fresh);
    EXPECT_NE(b, fresh);
}

TEST(StringPool, ClassesAreFourBytesApart) {
    struct Case {
        uint32_t size;
        uint32_t blockSize;
    } cases[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {249, 252}, {252, 252}};
    for (const Case& c : cases) {
        StringPool pool;
        uint8_t* a = Bytes(pool.Alloc(c.size));
        uint8_t* b = Bytes(pool.Alloc(c.size));
        if (c.blockSize >= sizeof(void*)) {
            EXPECT_EQ(a + c.blockSize, b) << c.size;  // room for the free-list link
        }
    }
}

TEST(StringPool, LargeBlocksComeFromTheHeap) {
    StringPool pool;
    uint8_t* pooled = Bytes(pool.Alloc(8));
    void* large = pool.Alloc(253);
    ASSERT_NE(nullptr, large);
    Bytes(large)[252] = 1;  // all of it is usable
    EXPECT_EQ(pooled + 8, pool.Alloc(8)) << "the large block took nothing from the chunk";
    pool.Free(large, 253);
    void* huge = pool.Alloc(100000);
    ASSERT_NE(nullptr, huge);
    pool.Free(huge, 100000);
}

TEST(StringPool, RequestsNearTheTopOfTheRangeAreNotPooled) {
    // A size whose class arithmetic would wrap must not get a small pooled block.
    StringPool pool;
    uint8_t* pooled = Bytes(pool.Alloc(8));
    uint8_t* huge = Bytes(pool.Alloc(0xFFFFFFFEu));  // null where no heap has that much
    EXPECT_TRUE(huge == nullptr || huge < pooled || huge >= pooled + StringPool::kChunkSize);
    pool.Free(huge, 0xFFFFFFFEu);
    EXPECT_EQ(pooled + 8, pool.Alloc(8));
}

TEST(StringPool, ReleaseAllStartsOverEmpty) {
    StringPool pool;
    for (int i = 0; i < 200; ++i) pool.Alloc(252);  // past the chunks listed inline
    void* large = pool.Alloc(100000);
    pool.Free(large, 100000);  // kept
    void* small = pool.Alloc(20);
    pool.Free(small, 20);
    pool.ReleaseAll();  // every chunk and the kept block go back (the native checks see leaks)
    uint8_t* first = Bytes(pool.Alloc(20));  // carved from a new chunk: no free list survives
    EXPECT_EQ(first + 20, pool.Alloc(20));
    pool.ReleaseAll();
}
