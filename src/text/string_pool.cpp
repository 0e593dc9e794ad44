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
        auto* chunk = static_cast<uint8_t*>(malloc(kChunkSize));
        if (!chunk) return nullptr;  // the old chunk's remainder stays usable
        if (!ListChunk(chunk)) {
            free(chunk);
            return nullptr;
        }
        chunkPosition_ = chunk;
        chunkLeft_ = kChunkSize;
    }
    void* block = chunkPosition_;
    chunkPosition_ += blockSize;
    chunkLeft_ -= blockSize;
    return block;
}

// When the heap cannot serve a request, the kept block goes back to it and the request is
// asked again: nothing the pool holds for later makes a string fail now.
void* StringPool::LargeAlloc(uint32_t size) {
    void* block = GeneralHeapAlloc(size);
    if (block || !kept_) return block;
    GeneralHeapFree(kept_);
    kept_ = nullptr;
    keptSize_ = 0;
    return GeneralHeapAlloc(size);
}

void* StringPool::AllocRoom(uint32_t size, uint32_t& granted) {
    granted = size;
    if (size - 1 >= kLargestPooled) {
        if (kept_ && size <= keptSize_ && size >= keptSize_ / 2) {
            void* block = kept_;
            granted = keptSize_;
            kept_ = nullptr;
            keptSize_ = 0;
            return block;
        }
    }
    return Alloc(size);
}

// Of two blocks that could be kept the larger stays, so that rooms of both sizes fit it.
void StringPool::LargeFree(void* block, uint32_t size) {
    if (size <= kKeepAbove || size > kKeepAtMost || (kept_ && size < keptSize_)) return GeneralHeapFree(block);
    if (kept_) GeneralHeapFree(kept_);
    kept_ = block;
    keptSize_ = size;
}

bool StringPool::ListChunk(uint8_t* chunk) {
    if (chunkCount_ == chunkCapacity_) {
        if (chunkCapacity_ > UINT32_MAX / 2 / sizeof(uint8_t*)) return false;
        uint32_t capacity = 2 * chunkCapacity_;
        auto* list = static_cast<uint8_t**>(malloc(capacity * sizeof(uint8_t*)));
        if (!list) return false;
        memcpy(list, chunks_, chunkCount_ * sizeof(uint8_t*));
        if (chunks_ != chunksInline_) free(chunks_);
        chunks_ = list;
        chunkCapacity_ = capacity;
    }
    chunks_[chunkCount_++] = chunk;
    return true;
}

void StringPool::ReleaseAll() {
    for (uint32_t i = 0; i < chunkCount_; ++i) free(chunks_[i]);
    if (chunks_ != chunksInline_) free(chunks_);
    if (kept_) GeneralHeapFree(kept_);
    memset(freeLists_, 0, sizeof freeLists_);
    chunkPosition_ = nullptr;
    chunkLeft_ = 0;
    chunks_ = chunksInline_;
    chunkCount_ = 0;
    chunkCapacity_ = kListedInline;
    kept_ = nullptr;
    keptSize_ = 0;
}

void* StringPool::GeneralHeapAlloc(uint32_t size) { return malloc(size); }

void StringPool::GeneralHeapFree(void* block) { free(block); }

}  // namespace text
