#include "harness/value_types.h"

#include <string.h>

namespace harness {

namespace {

const ValueType kNamed[] = {ValueType::Integer, ValueType::Boolean, ValueType::String, ValueType::Picture};

}  // namespace

const char* TypeName(ValueType type) {
    switch (type) {
        case ValueType::Integer: return "Integer";
        case ValueType::Boolean: return "Boolean";
        case ValueType::String: return "String";
        case ValueType::Picture: return "Picture";
        case ValueType::Other: break;
    }
    return nullptr;
}

ValueType TypeOf(const char* typeName) {
    if (!typeName) return ValueType::Other;
    for (ValueType type : kNamed)
        if (_stricmp(typeName, TypeName(type)) == 0) return type;
    return ValueType::Other;
}

}  // namespace harness
