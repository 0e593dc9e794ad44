/*
 * Walks the import table of a loaded module to list or redirect the functions it imports by name.
 * ForEachImport finds the descriptors of one DLL and passes each name with its address slot to a
 * callback; PatchImport overwrites matching slots, and ImportedFunctions collects the names.
 */
#include "harness/import_patch.h"

#include <string.h>

namespace harness {
namespace {

// Calls visit(name, slot) for every import by name from `dll` in `module`'s import table.
template <typename Visit>
void ForEachImport(HMODULE module, const char* dll, Visit visit) {
    if (!module) return;
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    // Offsets in the headers and tables count from the module's load address, hence base plus
    // offset throughout.
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name; ++desc) {
        if (_stricmp(reinterpret_cast<const char*>(base + desc->Name), dll) != 0) continue;
        if (!desc->OriginalFirstThunk) continue;
        // The loader has overwritten the FirstThunk array with addresses, so the names come from
        // this parallel array and both pointers must advance together.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to compare or list.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            visit(reinterpret_cast<const char*>(byName->Name), slots);
        }
    }
}

}  // namespace

void* PatchImport(HMODULE module, const char* dll, const char* function, void* replacement) {
    void* previous = nullptr;
    ForEachImport(module, dll, [&](const char* name, IMAGE_THUNK_DATA* slot) {
        if (strcmp(name, function) != 0) return;
        DWORD oldProtect = 0;
        // The slot may lie in a read-only page, so it is made writable for the change and its
        // former protection restored afterwards.
        VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE, &oldProtect);
        previous = reinterpret_cast<void*>(slot->u1.Function);
        slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
        VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), oldProtect, &oldProtect);
    });
    return previous;
}

std::vector<std::string> ImportedFunctions(HMODULE module, const char* dll) {
    std::vector<std::string> functions;
    ForEachImport(module, dll, [&](const char* name, IMAGE_THUNK_DATA*) { functions.push_back(name); });
    return functions;
}

}  // namespace harness
