/*
 * Counts the plugin's C heap traffic. The hooks that request memory ask failAllocation first, then
 * call the real function and count a block when one was really obtained, so allocations less frees
 * gives the blocks held.
 */
#include "harness/heap_hooks.h"

#include <stdlib.h>

#include "harness/platform_hooks.h"

namespace harness {
namespace {

bool Refused(const char* function, size_t bytes) {
    return Platform().failAllocation && Platform().failAllocation(function, bytes);
}

void* __cdecl Hookmalloc(size_t size) {
    static const auto real = Real(&Hookmalloc);
    if (Refused("malloc", size)) return nullptr;
    void* block = real(size);
    if (block) {
        ++Platform().heapAllocations;
        if (size == 8192) ++Platform().chunkSizedAllocations;
    }
    return block;
}

void* __cdecl Hookcalloc(size_t count, size_t size) {
    static const auto real = Real(&Hookcalloc);
    if (Refused("calloc", count * size)) return nullptr;
    void* block = real(count, size);
    if (block) ++Platform().heapAllocations;
    return block;
}

void* __cdecl Hookrealloc(void* block, size_t size) {
    static const auto real = Real(&Hookrealloc);
    // A realloc to size 0 is a request to free, so it is not offered for refusal.
    if (size != 0 && Refused("realloc", size)) return nullptr;
    void* moved = real(block, size);
    // Resizing a live block changes neither counter; a null block makes this an allocation, and
    // size 0 on a live block makes it a free.
    if (!block && moved) ++Platform().heapAllocations;
    if (block && size == 0) ++Platform().heapFrees;
    return moved;
}

void __cdecl Hookfree(void* block) {
    static const auto real = Real(&Hookfree);
    if (block) ++Platform().heapFrees;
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
