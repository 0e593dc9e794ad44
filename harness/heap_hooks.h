// The plugin's C runtime heap: blocks taken and given back, and refusals on request.
#pragma once

#include <stddef.h>

#include <functional>

#include "harness/hook_table.h"

namespace harness {

struct HeapState {
    // Asked before each malloc, calloc or realloc the plugin makes, with the function's
    // name and the bytes asked for; answering true makes that request fail (null, nothing
    // taken; a failed realloc leaves the old block as it was).
    std::function<bool(const char* function, size_t bytes)> failAllocation;
    long heapAllocations = 0;
    long heapFrees = 0;
    long chunkSizedAllocations = 0;  // 8,192-byte requests: the string pool's chunks
    long HeapBlocksHeld() const { return heapAllocations - heapFrees; }
};

HookTable HeapHooks();

}  // namespace harness
