// Controls of the native stand-in for the text code's system services (tests only).
#pragma once

#include "text/platform/text_platform.h"

namespace text {
namespace platform {
namespace stub {

// What the assertion report does; unset hooks answer Ignore, end with abort() and
// ignore debugger breaks.
struct AssertionHooks {
    AssertionChoice (*ask)(const char* title, const char* message) = nullptr;
    void (*endProgram)() = nullptr;
    void (*breakIntoDebugger)() = nullptr;
};
void SetAssertionHooks(const AssertionHooks& hooks);

// Calls of the conversion services since the last reset.
struct Calls {
    int toWide = 0;
    int toBytes = 0;
};
Calls& CallCounts();

// While on, a call that fills a buffer stops one character short of what it reported it
// would need (as a stateful code page may), returning the smaller count.
void SetShortWrites(bool on);

}  // namespace stub
}  // namespace platform
}  // namespace text
