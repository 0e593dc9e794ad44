// Filling definition records by name, at compile time: every count from CountOf, property
// rows from their names and the named values' entries, method rows with their old-host
// form beside them, event tables built from their declarations so that each class's
// event-row enumeration can be checked against the table at compile time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "host/host_values.h"
#include "registry/definition_records.h"

namespace registry {

template <typename T, size_t N>
constexpr uint32_t CountOf(const T (&)[N]) {
    return static_cast<uint32_t>(N);
}

// ---- Property rows ------------------------------------------------------------------------

// A property row by name, e.g.
//   Appearance("CaptionAlign", "Integer").Redrawn().ReadAt(offsetof(Data, CaptionAlign))
//       .Setter(SetCaptionAlign).Values(named_values::CaptionAlign::kEntries)
// Each step gives a new row; the getter and setter words are set once each, by DirectAt
// (both direct), ReadAt (the getter direct, a setter to follow) or Getter and Setter.
class Property {
public:
    constexpr Property(const char* group, const char* name, const char* type)
        : Property(group, name, type, host::kRowFlagsNone, nullptr, nullptr, 0, 0, nullptr) {}

    // The host redraws the control after it has stored a value through this row.
    constexpr Property Redrawn() const {
        return Property(group_, name_, type_, flags_ | host::kRowRedrawnAfterStore, getter_, setter_, param_,
                        enumCount_, enumEntries_);
    }
    // The host reads and writes the value itself, at this offset of the instance data.
    constexpr Property DirectAt(size_t offset) const {
        return Property(group_, name_, type_, flags_, kDirectAccess, kDirectAccess, static_cast<int32_t>(offset),
                        enumCount_, enumEntries_);
    }
    // The host reads the value itself at this offset, which the setter is also handed.
    constexpr Property ReadAt(size_t offset) const {
        return Property(group_, name_, type_, flags_, kDirectAccess, setter_, static_cast<int32_t>(offset),
                        enumCount_, enumEntries_);
    }
    template <typename F>
    constexpr Property Getter(F getter) const {
        return Property(group_, name_, type_, flags_, GetterWord(getter), setter_, param_, enumCount_, enumEntries_);
    }
    template <typename F>
    constexpr Property Setter(F setter) const {
        return Property(group_, name_, type_, flags_, getter_, SetterWord(setter), param_, enumCount_, enumEntries_);
    }
    // The enumeration entries, one per value in value order (named_values' kEntries).
    template <size_t N>
    constexpr Property Values(const char* const (&entries)[N]) const {
        return Property(group_, name_, type_, flags_, getter_, setter_, param_, static_cast<uint32_t>(N), entries);
    }

    constexpr operator PropertyEntry() const {
        return PropertyEntry{group_, name_, type_, flags_, {getter_}, {setter_}, param_, nullptr, enumCount_, enumEntries_};
    }

private:
    constexpr Property(const char* group, const char* name, const char* type, uint32_t flags, GetterWord getter,
                       SetterWord setter, int32_t param, uint32_t enumCount, const char* const* enumEntries)
        : group_(group), name_(name), type_(type), flags_(flags), getter_(getter), setter_(setter), param_(param),
          enumCount_(enumCount), enumEntries_(enumEntries) {}

    const char* group_;
    const char* name_;
    const char* type_;
    uint32_t flags_;
    GetterWord getter_;
    SetterWord setter_;
    int32_t param_;
    uint32_t enumCount_;
    const char* const* enumEntries_;
};

// The headings the host's designer lists the properties under.
constexpr Property Appearance(const char* name, const char* type) { return Property("Appearance", name, type); }
constexpr Property InitialState(const char* name, const char* type) { return Property("Initial State", name, type); }
constexpr Property Behavior(const char* name, const char* type) { return Property("Behavior", name, type); }
constexpr Property Font(const char* name, const char* type) { return Property("Font", name, type); }

// ---- Method rows --------------------------------------------------------------------------

// A method row; `assign` is the function for an assignment to the method, where it has one.
template <typename F, typename A = decltype(nullptr)>
constexpr MethodEntry Method(const char* declaration, F function, A assign = nullptr) {
    return MethodEntry{{MethodWord(function)}, {MethodWord(assign)}, declaration, 0};
}

// A class's method rows in both forms: the host's and, beside them, the three-word rows
// handed to hosts before 5.9 (words 0, 1 and 2 of each row, in the same order). Both are
// built with the library, so handing the old form over needs nothing at run time.
template <size_t N>
struct MethodRows {
    MethodEntry rows[N];
    LegacyMethodEntry oldHostRows[N];
};

template <size_t N>
constexpr MethodRows<N> MakeMethodRows(const MethodEntry (&rows)[N]) {
    MethodRows<N> table = {};
    for (size_t i = 0; i < N; ++i) {
        table.rows[i] = rows[i];
        table.oldHostRows[i] = LegacyMethodEntry{{rows[i].functionWord}, {rows[i].assignWord}, rows[i].declaration};
    }
    return table;
}

// ---- Event rows ---------------------------------------------------------------------------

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

// ---- Definitions --------------------------------------------------------------------------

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

// What registration hands the host for one class: its definition (the host writes into
// it) and the class's method rows in the form of hosts before 5.9, null without methods.
struct RegisteredClass {
    ControlDefinition* definition;
    const LegacyMethodEntry* oldHostMethods;
};

}  // namespace registry
