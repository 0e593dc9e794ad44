// The text code's system services on Windows.
#include "text/platform/text_platform.h"

#include <windows.h>

#include <stdlib.h>

namespace text {
namespace platform {

int MultiByteToWide(uint32_t codePage, const char* bytes, int byteCount, void* units, int unitCapacity) {
    return MultiByteToWideChar(codePage, 0, bytes, byteCount, static_cast<LPWSTR>(units), unitCapacity);
}

int WideToMultiByte(uint32_t codePage, const void* units, int unitCount, char* bytes, int byteCapacity) {
    return WideCharToMultiByte(codePage, 0, static_cast<LPCWSTR>(units), unitCount, bytes, byteCapacity, nullptr,
                               nullptr);
}

bool IsValidCodePage(uint32_t codePage) { return ::IsValidCodePage(codePage) != FALSE; }

uint32_t AnsiCodePage() { return GetACP(); }

AssertionChoice AskAboutAssertion(const char* title, const char* message) {
    switch (MessageBoxA(nullptr, message, title, MB_ABORTRETRYIGNORE | MB_ICONHAND | MB_SETFOREGROUND | MB_TASKMODAL)) {
    case IDABORT:
        return AssertionChoice::Abort;
    case IDRETRY:
        return AssertionChoice::Retry;
    default:  // Ignore, or no box could be shown
        return AssertionChoice::Ignore;
    }
}

// Only the user's choice of Abort in the assertion box ends the process; without abort() the
// plugin imports nothing from the C runtime that could end it on its own.
void EndProgram() {
    TerminateProcess(GetCurrentProcess(), 3);
    for (;;) Sleep(INFINITE);  // ending the own process does not come back
}

void BreakIntoDebugger() { DebugBreak(); }

}  // namespace platform
}  // namespace text
