#include "text/string_pool.h"

#include <stdlib.h>
#include <string.h>

namespace text {
namespace {

// The size class of a request; 0 for requests the pool does not serve.
uint32_t SizeClass(uint32_t size) {
    if (size == 0 || size > StringPool::kLargestPooled) return 0;
    return (size + 3) / 4;
}

// Blocks of class k are 4k bytes. A free block holds the list link in its first bytes,
// so where a pointer is wider than 4 bytes (native 64-bit checks) class 1 is widened.
uint32_t BlockSize(uint32_t k) {
    uint32_t size = 4 * k;
    return size < sizeof(void*) ? static_cast<uint32_t>(sizeof(void*)) : size;
}

void* ReadLink(void* block) {
    void* next;
    memcpy(&next, block, sizeof next);
    return next;
}

void WriteLink(void* block, void* next) { memcpy(block, &next, sizeof next); }

StringPool g_pool;

}  // namespace

void* StringPool::Alloc(uint32_t size) {
    if (size == 0) return nullptr;
    uint32_t k = SizeClass(size);
    if (k == 0) return malloc(size);
    if (void* block = freeLists_[k]) {
        freeLists_[k] = ReadLink(block);
        return block;
    }
    uint32_t blockSize = BlockSize(k);
    if (blockSize > chunkLeft_) {
        auto* chunk = static_cast<uint8_t*>(malloc(kChunkSize));
        if (!chunk) return nullptr;  // the old chunk's remainder stays usable
        chunkPosition_ = chunk;
        chunkLeft_ = kChunkSize;
    }
    void* block = chunkPosition_;
    chunkPosition_ += blockSize;
    chunkLeft_ -= blockSize;
    return block;
}

void StringPool::Free(void* block, uint32_t size) {
    if (!block) return;
    uint32_t k = SizeClass(size);
    if (k == 0) {
        free(block);
        return;
    }
    WriteLink(block, freeLists_[k]);
    freeLists_[k] = block;
}

void* PoolAlloc(uint32_t size) { return g_pool.Alloc(size); }
void PoolFree(void* block, uint32_t size) { g_pool.Free(block, size); }

}  // namespace text
