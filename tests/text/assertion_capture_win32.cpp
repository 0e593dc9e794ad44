// Windows side of the capture: the test executable's own imports of MessageBoxA,
// DebugBreak and abort are redirected for the whole run.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "assertion_capture.h"
#include "harness/import_patch.h"

namespace texttest {
namespace {

// abort() under a capture: unwinds back into the test instead of ending the run.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("abort") {}
};

int WINAPI CapturedMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT) {
    AssertionCapture* capture = AssertionCapture::Current();
    if (!capture) {
        ADD_FAILURE() << "unexpected assertion report: " << (text ? text : "");
        return IDIGNORE;
    }
    switch (capture->Record(caption, text)) {
    case Answer::Retry:
        return IDRETRY;
    case Answer::Abort:
        return IDABORT;
    default:
        return IDIGNORE;
    }
}

void WINAPI CapturedDebugBreak() {
    if (AssertionCapture* capture = AssertionCapture::Current()) capture->RecordDebuggerBreak();
    else ADD_FAILURE() << "unexpected DebugBreak";
}

void(__cdecl* g_realAbort)() = nullptr;

void __cdecl CapturedAbort() {
    AssertionCapture* capture = AssertionCapture::Current();
    if (!capture && g_realAbort) g_realAbort();  // a real abort stays one
    if (capture) capture->RecordProgramEnd();
    throw ProgramEnded();
}

struct Interception {
    Interception() {
        HMODULE self = GetModuleHandle(nullptr);
        harness::PatchImport(self, "user32.dll", "MessageBoxA", reinterpret_cast<void*>(&CapturedMessageBox));
        harness::PatchImport(self, "kernel32.dll", "DebugBreak", reinterpret_cast<void*>(&CapturedDebugBreak));
        g_realAbort = reinterpret_cast<void(__cdecl*)()>(
            harness::PatchImport(self, "msvcrt.dll", "abort", reinterpret_cast<void*>(&CapturedAbort)));
    }
} g_interception;

}  // namespace
}  // namespace texttest
