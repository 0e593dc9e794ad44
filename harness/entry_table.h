// A host's table of entries, by name, built from the one list of host entries
// (host/host_entry_list.h). A host defines a function for each entry, named as the entry,
// in a namespace of its own, and expands the list with HARNESS_ENTRY_ROW:
//
//   #define ROW(name, result, params, args, fallback) HARNESS_ENTRY_ROW(entries, name, result, params),
//   const NamedEntry kEntries[] = {HOST_ENTRIES(ROW)};
//
// Each row converts the host's function to the entry's own type, so a host that lacks an
// entry, or defines one with another argument list, fails to compile. A host that means
// not to offer an entry says so with `const std::nullptr_t name = nullptr;` and the
// resolver answers null for it.
#pragma once

#include <stddef.h>

#include "host/host_entry_list.h"

namespace harness {

struct NamedEntry {
    const char* name;
    void* address;
};

#define HARNESS_ENTRY_ROW(ns, name, result, params) \
    { #name, reinterpret_cast<void*>(static_cast<result(QORA_CALL*) params>(ns::name)) }

// The address the table gives `name`; null for a name not in it (or a null name).
void* FindEntry(const NamedEntry* table, size_t rows, const char* name);

template <size_t N>
void* FindEntry(const NamedEntry (&table)[N], const char* name) {
    return FindEntry(table, N, name);
}

}  // namespace harness
