// The host language's value types as the definition rows and declarations spell them:
// "Integer", "Boolean", "String" and "Picture", some rows in lower case ("integer").
// One reading of a type name for everything that handles values by their type: the
// emulated host formatting event arguments, the workbench, the reference.
#pragma once

namespace harness {

enum class ValueType { Integer, Boolean, String, Picture, Other };

// The type a name stands for, letter case aside; Other for any other name (an interface).
ValueType TypeOf(const char* typeName);

// The type's one spelling: "Integer", "Boolean", "String", "Picture"; null for Other.
const char* TypeName(ValueType type);

}  // namespace harness
