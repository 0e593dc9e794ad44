// A method's or event's declaration as the definition rows spell it, read into its parts:
// "InsertRow(row As Integer, text As String)" is InsertRow, {Integer, String}, no result;
// "Ticks() as Integer" is Ticks, {}, Integer ("As" in either letter case). One reading for
// the emulated host's event log, the workbench's method calls and the hardening tests.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct Declaration {
    std::string name;
    std::vector<std::string> parameterTypes;  // "Integer", "String", an interface name; "" untyped
    std::string resultType;                   // empty: none
};

// A null declaration reads as an empty one.
Declaration ParseDeclaration(const char* declaration);

}  // namespace harness
