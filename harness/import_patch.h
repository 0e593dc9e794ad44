// Rewrites entries of a module's import address table, so the emulated host can watch
// or replace the system functions the plugin calls.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace harness {

// Replaces every import of `function` from `dll` (case-insensitive name) in `module`'s
// import table with `replacement`. Returns the address that was there, or null when the
// module imports no such function.
void* PatchImport(HMODULE module, const char* dll, const char* function, void* replacement);

// The names of the functions `module` imports by name from `dll` (case-insensitive).
std::vector<std::string> ImportedFunctions(HMODULE module, const char* dll);

}  // namespace harness
