// The plugin's C runtime heap as it stands: blocks and bytes held, counted by hooks on the
// heap functions a module imports from msvcrt (the bytes are the blocks' usable sizes,
// _msize). Hook a watched copy of the plugin, or this program itself around the plugin
// code it links in; one count for every hooked module.
#pragma once

#include <windows.h>

namespace scaling {

struct HeapHeld {
    long blocks;
    double bytes;
};

inline HeapHeld operator-(const HeapHeld& a, const HeapHeld& b) { return HeapHeld{a.blocks - b.blocks, a.bytes - b.bytes}; }

// Hooks malloc, calloc, realloc and free in the module's import table. False when it
// imports none of them from msvcrt.dll (nothing is then counted).
bool WatchHeap(HMODULE module);
HeapHeld HeapNow();

}  // namespace scaling
