// Working room for a run of plain values: on the stack while it fits, else on the C
// runtime's heap. The plugin is built without exceptions, so a refused allocation is
// reported here as a null room and the caller decides what to draw without it. T is a
// plain value type (characters, handles): no constructor or destructor ever runs on it.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

namespace support {

template <typename T, size_t LocalCount>
class ScratchBuffer {
public:
    ScratchBuffer() = default;
    ~ScratchBuffer() { Release(); }
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;

    // Room for count values, whose contents are undefined; null when count values do not
    // fit in memory (the previous room is gone either way).
    T* Room(size_t count) {
        Release();
        if (count <= LocalCount) return data_;
        if (count > SIZE_MAX / sizeof(T)) return nullptr;
        T* block = static_cast<T*>(malloc(count * sizeof(T)));
        if (block) data_ = block;
        return block;
    }

private:
    void Release() {
        if (data_ != local_) free(data_);
        data_ = local_;
    }

    T local_[LocalCount];
    T* data_ = local_;
};

}  // namespace support
