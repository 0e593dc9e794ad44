/*
 * Finds a host entry's address by a linear, case-sensitive name search; the first match wins.
 */
#include "harness/entry_table.h"

#include <string.h>

namespace harness {

void* FindEntry(const NamedEntry* table, size_t rows, const char* name) {
    if (!name) return nullptr;
    for (size_t i = 0; i < rows; ++i)
        if (strcmp(table[i].name, name) == 0) return table[i].address;
    return nullptr;
}

}  // namespace harness
