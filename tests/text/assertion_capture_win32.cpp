// Windows side of the capture: the test executable's own imports of MessageBoxA,
// DebugBreak and TerminateProcess are redirected for the whole run.
#include <windows.h>

#include <gtest/gtest.h>

#include <setjmp.h>

#include "assertion_capture.h"
#include "harness/import_patch.h"

namespace texttest {
namespace {

// Where EndsProgram waits for the end of the program; null outside it.
jmp_buf* g_programEnd = nullptr;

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

BOOL(WINAPI* g_realTerminateProcess)(HANDLE, UINT) = nullptr;

// Ending this process under EndsProgram jumps back into the test instead.
BOOL WINAPI CapturedTerminateProcess(HANDLE process, UINT code) {
    const bool self = process == GetCurrentProcess();
    if (!self || !g_programEnd) {
        if (self) ADD_FAILURE() << "unexpected end of the program";
        return g_realTerminateProcess(process, code);
    }
    if (AssertionCapture* capture = AssertionCapture::Current()) capture->RecordProgramEnd();
    longjmp(*g_programEnd, 1);
}

struct Interception {
    Interception() {
        HMODULE self = GetModuleHandle(nullptr);
        harness::PatchImport(self, "user32.dll", "MessageBoxA", reinterpret_cast<void*>(&CapturedMessageBox));
        harness::PatchImport(self, "kernel32.dll", "DebugBreak", reinterpret_cast<void*>(&CapturedDebugBreak));
        g_realTerminateProcess = reinterpret_cast<BOOL(WINAPI*)(HANDLE, UINT)>(harness::PatchImport(
            self, "kernel32.dll", "TerminateProcess", reinterpret_cast<void*>(&CapturedTerminateProcess)));
    }
} g_interception;

}  // namespace

bool AssertionCapture::EndsProgram(const std::function<void()>& code) {
    jmp_buf end;
    jmp_buf* outer = g_programEnd;
    g_programEnd = &end;
    if (setjmp(end) != 0) {
        g_programEnd = outer;
        return true;
    }
    code();
    g_programEnd = outer;
    return false;
}

}  // namespace texttest
