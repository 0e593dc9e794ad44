// What the reference says about each control class, read from the plugin itself: its
// definition records as registered with the emulated host, the defaults a freshly
// constructed control reports through its getters, and the repository's names for the
// values of enumerated properties, notes on each class and its example, and what each
// property, event and method does.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "registry/named_values.h"

namespace reference {

struct PropertyReference {
    std::string group;
    std::string name;
    std::string type;          // as the row spells it ("integer" in some rows)
    std::string typeName;      // the type's one spelling: Integer, Boolean, String, Picture
    std::string description;   // from member_notes.h; empty when the table has none
    bool hostRedraws = false;  // the host redraws after storing through the row
    bool readByFunction = false;
    bool writtenByFunction = false;
    std::string defaultValue;  // as the getter reports it on a fresh control
    uint32_t enumCount = 0;    // entries of the row's enumeration
    std::vector<named_values::NamedValue> values;  // the names of those entries that the table knows
};

struct MethodReference {
    std::string declaration;
    std::string description;
};

struct EventReference {
    std::string declaration;
    std::string description;
};

struct AttributeReference {
    std::string name;
    std::string value;
};

struct CellReference {
    size_t index;  // place in the gallery's table of every cell: its crop files' number
    std::string state;
};

struct ClassReference {
    std::string name;
    std::string purpose;
    std::string behaviour;
    std::string example;  // lines of the host's language
    uint32_t flags = 0;
    uint32_t dataSize = 0;
    int32_t defaultWidth = 0;
    int32_t defaultHeight = 0;
    uint32_t paletteIcon1 = 0;
    uint32_t paletteIcon2 = 0;
    std::string interfaces;
    std::vector<PropertyReference> properties;
    std::vector<EventReference> events;
    std::vector<MethodReference> methods;
    std::vector<AttributeReference> attributes;
    std::vector<CellReference> cells;
};

// Every registered class in registration order. Loads the plugin the emulated host loads
// (CLASSIC_PLUGIN_PATH, or ClassicControls.dll beside the program).
std::vector<ClassReference> ReadReference();

// The name a declaration declares: "AddRow(text As String)" -> "AddRow".
std::string DeclaredName(const std::string& declaration);

// The name of a value of an enumerated property, or null.
const named_values::NamedValue* NamedValueOf(const PropertyReference& property, int32_t value);

}  // namespace reference
