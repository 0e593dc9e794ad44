#include "harness/heap_hooks.h"

#include <windows.h>

#include <stdlib.h>

#include "harness/platform_hooks.h"

namespace harness {
namespace {

// The bytes of a block of the plugin's C runtime heap, as that runtime reports them.
size_t BlockBytes(void* block) {
    static const auto size =
        reinterpret_cast<size_t(__cdecl*)(void*)>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "_msize"));
    return block && size ? size(block) : 0;
}

// Counts a block taken (+1) or given back (-1).
void Count(void* block, int sign) { Platform().heapBytesHeld += sign * static_cast<long long>(BlockBytes(block)); }

bool Refused(const char* function, size_t bytes) {
    return Platform().failAllocation && Platform().failAllocation(function, bytes);
}

void* __cdecl Hookmalloc(size_t size) {
    static const auto real = Real(&Hookmalloc);
    if (Refused("malloc", size)) return nullptr;
    void* block = real(size);
    if (block) {
        ++Platform().heapAllocations;
        Count(block, 1);
        if (size == 8192) ++Platform().chunkSizedAllocations;
    }
    return block;
}

void* __cdecl Hookcalloc(size_t count, size_t size) {
    static const auto real = Real(&Hookcalloc);
    if (Refused("calloc", count * size)) return nullptr;
    void* block = real(count, size);
    if (block) {
        ++Platform().heapAllocations;
        Count(block, 1);
    }
    return block;
}

void* __cdecl Hookrealloc(void* block, size_t size) {
    static const auto real = Real(&Hookrealloc);
    if (size != 0 && Refused("realloc", size)) return nullptr;
    const long long before = static_cast<long long>(BlockBytes(block));
    void* moved = real(block, size);
    if (!block && moved) ++Platform().heapAllocations;
    if (block && size == 0) ++Platform().heapFrees;
    if (moved || size == 0) Platform().heapBytesHeld += static_cast<long long>(BlockBytes(moved)) - before;
    return moved;
}

void __cdecl Hookfree(void* block) {
    static const auto real = Real(&Hookfree);
    if (block) {
        ++Platform().heapFrees;
        Count(block, -1);
    }
    real(block);
}

}  // namespace

HookTable HeapHooks() {
    static const ImportHook rows[] = {
        HARNESS_HOOK("msvcrt.dll", malloc),
        HARNESS_HOOK("msvcrt.dll", calloc),
        HARNESS_HOOK("msvcrt.dll", realloc),
        HARNESS_HOOK("msvcrt.dll", free),
    };
    return Table(rows);
}

}  // namespace harness
