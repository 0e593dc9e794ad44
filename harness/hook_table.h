// The hooks of one concern of the platform (GDI accounting, the heap, the clock, ...) as a
// table, and their installation into a module's import table. A hook has the system
// function's own type, which its row checks; it reaches the function it stands in for
// with Real(hook).
#pragma once

#include <windows.h>

#include <stddef.h>

namespace harness {

// One function the plugin imports from `dll`, and the harness function patched in for it.
struct ImportHook {
    const char* dll;
    const char* function;
    const void* hook;
};

struct HookTable {
    const ImportHook* rows;
    size_t count;
};

template <size_t N>
HookTable Table(const ImportHook (&rows)[N]) {
    return {rows, N};
}

// The hook as a row's address, given only for a hook of exactly the function's type.
template <typename Function>
const void* HookAddress(Function hook) {
    return reinterpret_cast<const void*>(hook);
}

// Patches each hook of the table into `module`'s imports; the first time a hook is patched
// in, the function its slot held becomes the hook's real function.
void InstallHooks(HMODULE module, const HookTable& table);

// The function the hook stands in for, as an import slot held it before the hook was
// patched in (an import stub of this module would jump through its own patched slot).
const void* RealFunctionOf(const void* hook);

template <typename Function>
Function Real(Function hook) {
    return reinterpret_cast<Function>(const_cast<void*>(RealFunctionOf(reinterpret_cast<const void*>(hook))));
}

}  // namespace harness

// The row of Hook<function>, the hook of the system function `function` from `dll`.
#define HARNESS_HOOK(dll, function) \
    ::harness::ImportHook { dll, #function, ::harness::HookAddress<decltype(&::function)>(&Hook##function) }
