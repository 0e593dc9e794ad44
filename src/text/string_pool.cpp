#include "text/string_pool.h"

#include <stdlib.h>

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

void* StringPool::GeneralHeapAlloc(uint32_t size) { return malloc(size); }

void StringPool::GeneralHeapFree(void* block) { free(block); }

}  // namespace text
