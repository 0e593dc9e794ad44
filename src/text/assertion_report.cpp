#include "text/assertion_report.h"

#include <stdio.h>

#include "text/platform/text_platform.h"

namespace text {

void ReportAssertion(const char* condition, const char* module, int line) {
    char message[512];
    snprintf(message, sizeof message,
             "Assertion failed!\n\nModule: %s\nLine: %d\n\nExpression: %s\n\n"
             "Abort ends the program, Retry breaks into the debugger, Ignore continues.",
             module, line, condition);
    switch (platform::AskAboutAssertion("Assertion Failure", message)) {
    case platform::AssertionChoice::Abort:
        platform::EndProgram();
    case platform::AssertionChoice::Retry:
        platform::BreakIntoDebugger();
        break;
    case platform::AssertionChoice::Ignore:
        break;
    }
}

}  // namespace text
