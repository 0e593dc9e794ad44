/*
 * Swaps four C runtime entries in the executable's import table for functions that pass each call
 * to the real one and count blocks taken and given back. The constructor installs them, the
 * destructor puts the saved pointers back, and BlocksHeld reads the difference. Pointers and
 * counts are shared by all HostHeap objects, and the counts are never reset.
 */
#include "host_heap.h"

#include <windows.h>

#include <stddef.h>

#include "harness/import_patch.h"

namespace hardening {
namespace {

void* (__cdecl* g_malloc)(size_t) = nullptr;
void* (__cdecl* g_calloc)(size_t, size_t) = nullptr;
void* (__cdecl* g_realloc)(void*, size_t) = nullptr;
void (__cdecl* g_free)(void*) = nullptr;
long g_taken = 0;
long g_given = 0;

void* __cdecl CountedMalloc(size_t size) {
    void* block = g_malloc(size);
    if (block) ++g_taken;
    return block;
}
void* __cdecl CountedCalloc(size_t count, size_t size) {
    void* block = g_calloc(count, size);
    if (block) ++g_taken;
    return block;
}
void* __cdecl CountedRealloc(void* block, size_t size) {
    void* moved = g_realloc(block, size);
    // A null block makes this an allocation and a size of zero makes it a free; any other resize
    // leaves the balance alone, even when the block moves.
    if (!block && moved) ++g_taken;
    if (block && size == 0) ++g_given;
    return moved;
}
void __cdecl CountedFree(void* block) {
    if (block) ++g_given;
    g_free(block);
}

template <typename F>
void Patch(const char* function, void* hook, F* real) {
    void* previous = harness::PatchImport(GetModuleHandleA(nullptr), "msvcrt.dll", function, hook);
    // When the hook is already in place the saved pointer stays as it is; saving the hook would
    // make it call itself without end.
    if (previous && previous != hook) *real = reinterpret_cast<F>(previous);
}

}  // namespace

HostHeap::HostHeap() {
    Patch("malloc", reinterpret_cast<void*>(CountedMalloc), &g_malloc);
    Patch("calloc", reinterpret_cast<void*>(CountedCalloc), &g_calloc);
    Patch("realloc", reinterpret_cast<void*>(CountedRealloc), &g_realloc);
    Patch("free", reinterpret_cast<void*>(CountedFree), &g_free);
}

HostHeap::~HostHeap() {
    HMODULE self = GetModuleHandleA(nullptr);
    harness::PatchImport(self, "msvcrt.dll", "malloc", reinterpret_cast<void*>(g_malloc));
    harness::PatchImport(self, "msvcrt.dll", "calloc", reinterpret_cast<void*>(g_calloc));
    harness::PatchImport(self, "msvcrt.dll", "realloc", reinterpret_cast<void*>(g_realloc));
    harness::PatchImport(self, "msvcrt.dll", "free", reinterpret_cast<void*>(g_free));
}

// Freeing a block taken before counting began lowers this too, so it can be negative: compare two
// readings.
long HostHeap::BlocksHeld() const { return g_taken - g_given; }

}  // namespace hardening
