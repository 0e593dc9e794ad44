#include "text/string_pool.h"

#include <stdlib.h>
#include <string.h>

namespace text {
namespace {

// Blocks of class k are 4k bytes. A free block holds the list link in its first bytes,
// so where a pointer is wider than 4 bytes (native 64-bit checks) class 1 is widened.
uint32_t BlockSize(uint32_t k) {
    uint32_t size = 4 * k;
    return size < sizeof(void*) ? static_cast<uint32_t>(sizeof(void*)) : size;
}

}  // namespace

StringPool g_stringPool;

void* StringPool::CarveBlock(uint32_t k) {
    uint32_t blockSize = BlockSize(k);
    if (blockSize > chunkLeft_) {
        auto* chunk = static_cast<uint8_t*>(malloc(kChunkBlockSize));
        if (!chunk) return nullptr;  // the old chunk's remainder stays usable
        memcpy(chunk + kChunkSize, &lastChunk_, sizeof lastChunk_);
        lastChunk_ = chunk;
        chunkPosition_ = chunk;
        chunkLeft_ = kChunkSize;
    }
    void* block = chunkPosition_;
    chunkPosition_ += blockSize;
    chunkLeft_ -= blockSize;
    return block;
}

// A large request takes the kept block when it fits. The kept block may be larger than the
// request; its holder gives it back at the size it asked for, and the pool then counts it
// at that size: a smaller figure than the truth, never a larger one.
void* StringPool::LargeAlloc(uint32_t size) {
    if (kept_ && size > kKeepAbove && size <= keptSize_) {
        void* block = kept_;
        kept_ = nullptr;
        keptSize_ = 0;
        return block;
    }
    return GeneralHeapAlloc(size);
}

void StringPool::LargeFree(void* block, uint32_t size) {
    if (size <= kKeepAbove) return GeneralHeapFree(block);
    if (kept_) GeneralHeapFree(kept_);
    kept_ = block;
    keptSize_ = size;
}

void StringPool::ReleaseAll() {
    for (uint8_t* chunk = lastChunk_; chunk;) {
        uint8_t* previous;
        memcpy(&previous, chunk + kChunkSize, sizeof previous);
        free(chunk);
        chunk = previous;
    }
    if (kept_) GeneralHeapFree(kept_);
    *this = StringPool();
}

void* StringPool::GeneralHeapAlloc(uint32_t size) { return malloc(size); }

void StringPool::GeneralHeapFree(void* block) { free(block); }

}  // namespace text
