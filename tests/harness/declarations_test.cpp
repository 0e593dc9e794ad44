// The one reading of method and event declarations, over the forms the definition rows use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/declarations.h"

namespace {

// Runs each declaration form through ParseDeclaration and compares the name, the parameter types
// and the result with the expected ones. A part that the text leaves out must come back empty, and
// null must read just like the empty text.
TEST(Declarations, NameParameterTypesAndResult) {
    // An untyped parameter keeps its place with an empty type: "Pair(a, b As String)" gives "" and
    // "String", so types stay matched to parameters by position. A result needs no parentheses
    // before it, and both "As" and "as" introduce a type.
    const struct {
        const char* text;
        const char* name;
        std::vector<std::string> parameters;
        const char* result;
    } cases[] = {
        {"InsertRow(row As Integer, text As String)", "InsertRow", {"Integer", "String"}, ""},
        {"MouseDown(X As Integer, Y As Integer) As Boolean", "MouseDown", {"Integer", "Integer"}, "Boolean"},
        {"Ticks() as Integer", "Ticks", {}, "Integer"},
        {"Action()", "Action", {}, ""},
        {"addActionNotificationReceiver(receiver As actionNotificationReceiver)", "addActionNotificationReceiver",
         {"actionNotificationReceiver"}, ""},
        {"Pair(a, b As String)", "Pair", {"", "String"}, ""},
        {"Value As Integer", "Value", {}, "Integer"},
        {"Open", "Open", {}, ""},
        {"", "", {}, ""},
        {nullptr, "", {}, ""},
    };
    for (const auto& c : cases) {
        const harness::Declaration d = harness::ParseDeclaration(c.text);
        const char* shown = c.text ? c.text : "(null)";
        EXPECT_EQ(c.name, d.name) << shown;
        EXPECT_EQ(c.parameters, d.parameterTypes) << shown;
        EXPECT_EQ(c.result, d.resultType) << shown;
    }
}

}  // namespace
