// Reports a caller error: a message box titled "Assertion Failure" naming the condition,
// the module and the line, offering to end the program, break into the debugger or go on.
#pragma once

namespace text {

constexpr const char* kStringModule = "QORAstring";
constexpr const char* kEncodingModule = "TextEncodingUtil";

// Returns only when the user chooses to continue (or after the debugger resumes).
void ReportAssertion(const char* condition, const char* module, int line);

}  // namespace text
