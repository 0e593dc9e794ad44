// Small-block allocator for plugin-made string records: 63 size classes of 4k bytes
// (k = 1..63) carved from 8,192-byte chunks; larger requests go to the general heap.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace text {

class StringPool {
public:
    static constexpr uint32_t kClassCount = 63;
    static constexpr uint32_t kLargestPooled = 4 * kClassCount;  // 252 bytes
    static constexpr uint32_t kChunkSize = 8192;

    // A block of at least size bytes, or null for size 0 or when the heap is exhausted.
    void* Alloc(uint32_t size);
    // Takes back a block; size must be the one given to Alloc. A null block is ignored.
    void Free(void* block, uint32_t size);

private:
    void* freeLists_[kClassCount + 1] = {};  // index k; LIFO, linked through the first word
    uint8_t* chunkPosition_ = nullptr;
    uint32_t chunkLeft_ = 0;
};

// The process-wide pool every string record comes from.
void* PoolAlloc(uint32_t size);
void PoolFree(void* block, uint32_t size);

}  // namespace text
