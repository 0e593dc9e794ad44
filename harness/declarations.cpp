/*
 * Splits a declaration at its first "(" and first ")": the name lies before them, the parameters
 * between them and the result type behind them, with TypeAfterAs reading each type.
 */
#include "harness/declarations.h"

namespace harness {
namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The type after " As " (or " as "), trimmed; "" without one.
std::string TypeAfterAs(const std::string& text) {
    size_t as = text.find(" As ");
    if (as == std::string::npos) as = text.find(" as ");
    return as == std::string::npos ? "" : Trim(text.substr(as + 4));
}

}  // namespace

Declaration ParseDeclaration(const char* text) {
    const std::string declaration(text ? text : "");
    Declaration parsed;
    const size_t open = declaration.find('(');
    const size_t close = declaration.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        // A declaration without a parameter list: "Name" or "Name As Type".
        const std::string name = declaration.substr(0, declaration.find(' '));
        parsed.name = Trim(name);
        // The remainder keeps its leading space, which " As " needs to match: "List As String"
        // leaves " As String" and gives "String".
        parsed.resultType = TypeAfterAs(declaration.substr(name.size()));
        return parsed;
    }
    parsed.name = Trim(declaration.substr(0, open));
    const std::string list = declaration.substr(open + 1, close - open - 1);
    if (!Trim(list).empty()) {
        size_t start = 0;
        for (;;) {
            const size_t comma = list.find(',', start);
            // For "row As Integer, text As String" the comma is at 14, so the pieces start at 0
            // and 15. In the last piece `comma` is npos and the oversized count is cut at the end
            // of the list.
            parsed.parameterTypes.push_back(TypeAfterAs(list.substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    parsed.resultType = TypeAfterAs(declaration.substr(close + 1));
    return parsed;
}

}  // namespace harness
