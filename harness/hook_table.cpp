/*
 * Patches hooks into a module's imports and remembers, by hook address, the function each one
 * replaced.
 */
#include "harness/hook_table.h"

#include <map>

#include "harness/import_patch.h"

namespace harness {
namespace {

// Never destroyed: a hook may still run while the process ends.
std::map<const void*, void*>& RealFunctions() {
    static std::map<const void*, void*>* reals = new std::map<const void*, void*>();
    return *reals;
}

}  // namespace

void InstallHooks(HMODULE module, const HookTable& table) {
    for (size_t i = 0; i < table.count; ++i) {
        const ImportHook& row = table.rows[i];
        void* previous = PatchImport(module, row.dll, row.function, const_cast<void*>(row.hook));
        void*& real = RealFunctions()[row.hook];
        // On a second patching the slot already holds the hook; storing that as the real function
        // would make the hook call itself without end.
        if (previous && previous != row.hook && !real) real = previous;
    }
}

const void* RealFunctionOf(const void* hook) {
    auto it = RealFunctions().find(hook);
    return it == RealFunctions().end() ? nullptr : it->second;
}

}  // namespace harness
