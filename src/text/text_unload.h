// What the text code holds for the life of the library, given back when it is unloaded.
#pragma once

namespace text {

// Empties the conversion cache and gives every chunk of the string pool, and its kept
// block, back to the heap.
// Only when no string record of the plugin is held any more: after every control is
// destroyed, as the library is unloaded.
void ReleaseTextMemory();

}  // namespace text
