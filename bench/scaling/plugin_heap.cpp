/*
 * Keeps a running count of the blocks and bytes that hooked modules hold on the msvcrt heap.
 * WatchHeap points a module's imports at the hooks, each of which calls the real function and
 * adjusts one shared count. Callers take HeapNow before and after some work and subtract.
 */
#include "scaling/plugin_heap.h"

#include <stddef.h>

#include "harness/import_patch.h"

namespace scaling {
namespace {

typedef void*(__cdecl* Malloc)(size_t);
typedef void*(__cdecl* Calloc)(size_t, size_t);
typedef void*(__cdecl* Realloc)(void*, size_t);
typedef void(__cdecl* Free)(void*);
typedef size_t(__cdecl* Msize)(void*);

struct Real {
    Malloc malloc;
    Calloc calloc;
    Realloc realloc;
    Free free;
    Msize msize;
};

// The addresses come from msvcrt's exports, which patching a module's imports leaves alone. The
// hooks therefore reach the real functions even when this program's own imports are patched.
Real& Crt() {
    static Real real = [] {
        HMODULE crt = GetModuleHandleA("msvcrt.dll");
        Real r;
        r.malloc = reinterpret_cast<Malloc>(GetProcAddress(crt, "malloc"));
        r.calloc = reinterpret_cast<Calloc>(GetProcAddress(crt, "calloc"));
        r.realloc = reinterpret_cast<Realloc>(GetProcAddress(crt, "realloc"));
        r.free = reinterpret_cast<Free>(GetProcAddress(crt, "free"));
        r.msize = reinterpret_cast<Msize>(GetProcAddress(crt, "_msize"));
        return r;
    }();
    return real;
}

// May fall below zero when a block allocated before hooking is freed afterwards, so only
// differences mean something.
HeapHeld g_held = {0, 0};

void Took(void* block) {
    if (!block) return;
    ++g_held.blocks;
    g_held.bytes += static_cast<double>(Crt().msize(block));
}

void Gave(void* block) {
    if (!block) return;
    --g_held.blocks;
    g_held.bytes -= static_cast<double>(Crt().msize(block));
}

void* __cdecl HookMalloc(size_t size) {
    void* block = Crt().malloc(size);
    Took(block);
    return block;
}
void* __cdecl HookCalloc(size_t count, size_t size) {
    void* block = Crt().calloc(count, size);
    Took(block);
    return block;
}
void* __cdecl HookRealloc(void* block, size_t size) {
    // The old size has to be read now, since realloc may free the block.
    const double before = block ? static_cast<double>(Crt().msize(block)) : 0;
    void* moved = Crt().realloc(block, size);
    if (!block) {
        Took(moved);
    } else if (size == 0) {
        --g_held.blocks;
        g_held.bytes -= before;
    } else if (moved) {
        // Growing from 16 to 48 usable bytes adds 32 and no block. A failed realloc leaves the old
        // block alive, so nothing changes.
        g_held.bytes += static_cast<double>(Crt().msize(moved)) - before;
    }
    return moved;
}
void __cdecl HookFree(void* block) {
    // Counted first, because _msize needs a live block.
    Gave(block);
    Crt().free(block);
}

}  // namespace

bool WatchHeap(HMODULE module) {
    bool any = false;
    // Unlike ||, the |= runs every patch even after one has succeeded.
    any |= harness::PatchImport(module, "msvcrt.dll", "malloc", reinterpret_cast<void*>(HookMalloc)) != nullptr;
    any |= harness::PatchImport(module, "msvcrt.dll", "calloc", reinterpret_cast<void*>(HookCalloc)) != nullptr;
    any |= harness::PatchImport(module, "msvcrt.dll", "realloc", reinterpret_cast<void*>(HookRealloc)) != nullptr;
    any |= harness::PatchImport(module, "msvcrt.dll", "free", reinterpret_cast<void*>(HookFree)) != nullptr;
    return any;
}

HeapHeld HeapNow() { return g_held; }

}  // namespace scaling
