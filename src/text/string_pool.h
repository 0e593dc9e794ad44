// Small-block allocator for plugin-made string records: 63 size classes of 4k bytes
// (k = 1..63) carved from 8,192-byte chunks; larger requests go to the general heap. The
// list operations are inline: drawing and menu building make many short-lived records.
//
// One freed block of more than kKeepAbove and at most kKeepAtMost bytes is kept for the
// next room a long conversion asks for (AllocRoom): the heap maps and unmaps such blocks at
// every request, and writing into fresh pages costs as much as the conversion itself. The
// kept block is lent only to a room of at least half its size, and given back to the heap
// at once when the heap cannot serve a request. ReleaseAll gives everything back when the
// library unloads.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace text {

class StringPool {
public:
    static constexpr uint32_t kClassCount = 63;
    static constexpr uint32_t kLargestPooled = 4 * kClassCount;  // 252 bytes
    static constexpr uint32_t kChunkSize = 8192;
    // Freed blocks from just over kKeepAbove to kKeepAtMost bytes may be kept.
    static constexpr uint32_t kKeepAbove = 64 * 1024;
    static constexpr uint32_t kKeepAtMost = 1 << 20;

    StringPool() = default;
    StringPool(const StringPool&) = delete;  // it lists its own chunks
    StringPool& operator=(const StringPool&) = delete;

    // A block of at least size bytes, or null for size 0 or when the heap is exhausted.
    void* Alloc(uint32_t size) {
        if (size - 1 >= kLargestPooled) return size == 0 ? nullptr : LargeAlloc(size);
        uint32_t k = (size + 3) / 4;
        void* block = freeLists_[k];
        if (!block) return CarveBlock(k);
        memcpy(&freeLists_[k], block, sizeof(void*));  // unlink: the next block's address
        return block;
    }

    // Room for a long conversion: a block of at least size bytes, granted says how many
    // (more when the kept block serves it). Null for size 0 or when the heap is exhausted.
    void* AllocRoom(uint32_t size, uint32_t& granted);

    // Takes back a block; size must be the one given to Alloc. A null block is ignored.
    void Free(void* block, uint32_t size) {
        if (!block) return;
        if (size - 1 >= kLargestPooled) return LargeFree(block, size);
        uint32_t k = (size + 3) / 4;
        memcpy(block, &freeLists_[k], sizeof(void*));  // link in front: last in, first out
        freeLists_[k] = block;
    }

    // Gives back every chunk and the kept block, and starts over empty. Only when no
    // record made from the pool is held any more (the library's unloading).
    void ReleaseAll();

private:
    void* CarveBlock(uint32_t k);
    bool ListChunk(uint8_t* chunk);
    void* LargeAlloc(uint32_t size);
    void LargeFree(void* block, uint32_t size);
    static void* GeneralHeapAlloc(uint32_t size);
    static void GeneralHeapFree(void* block);

    void* freeLists_[kClassCount + 1] = {};  // index k, linked through each block's first word
    uint8_t* chunkPosition_ = nullptr;
    uint32_t chunkLeft_ = 0;
    // Every chunk taken, for ReleaseAll: the first ones listed here, more in a heap block.
    static constexpr uint32_t kListedInline = 64;
    uint8_t* chunksInline_[kListedInline] = {};
    uint8_t** chunks_ = chunksInline_;
    uint32_t chunkCount_ = 0;
    uint32_t chunkCapacity_ = kListedInline;
    void* kept_ = nullptr;  // a freed block of kKeepAbove..kKeepAtMost bytes, or null
    uint32_t keptSize_ = 0;
};

// The process-wide pool every string record comes from.
extern StringPool g_stringPool;

inline void* PoolAlloc(uint32_t size) { return g_stringPool.Alloc(size); }
inline void PoolFree(void* block, uint32_t size) { g_stringPool.Free(block, size); }

}  // namespace text
