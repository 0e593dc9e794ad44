// Filling definition records by name: every count from CountOf, event tables built from
// their declarations so that each class's event-row enumeration can be checked against
// the table at compile time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "registry/definition_records.h"

namespace registry {

template <typename T, size_t N>
constexpr uint32_t CountOf(const T (&)[N]) {
    return static_cast<uint32_t>(N);
}

// True when the declaration is of the named event: "MouseUp(X As Integer, ...)" and
// "MouseUp" are both declarations of MouseUp.
constexpr bool Declares(const char* declaration, const char* name) {
    while (*name && *declaration == *name) {
        ++declaration;
        ++name;
    }
    return *name == 0 && (*declaration == 0 || *declaration == '(');
}

// An event table as the host reads it: consecutive rows, host ids written at registration.
template <size_t N>
struct EventRows {
    EventEntry rows[N];
};

template <size_t N>
constexpr EventRows<N> MakeEventRows(const char* const (&declarations)[N]) {
    EventRows<N> table = {};
    for (size_t i = 0; i < N; ++i) table.rows[i] = {declarations[i], 0};
    return table;
}

// A definition with its name, size, class flags, palette icons and default size; the
// tables are filled in by name afterwards, the words the host writes start at zero.
constexpr ControlDefinition NewDefinition(const char* name, uint32_t dataSize, uint32_t flags, uint32_t paletteIcon1,
                                          uint32_t paletteIcon2, int32_t defaultWidth, int32_t defaultHeight) {
    ControlDefinition d = {};
    d.version = kDefinitionVersion;
    d.name = name;
    d.dataSize = dataSize;
    d.flags = flags;
    d.paletteIcon1 = paletteIcon1;
    d.paletteIcon2 = paletteIcon2;
    d.defaultWidth = defaultWidth;
    d.defaultHeight = defaultHeight;
    return d;
}

}  // namespace registry
