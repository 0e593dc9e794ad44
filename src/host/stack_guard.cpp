// The stack protector's guard and failure routine. The plugin is compiled with
// -fstack-protector-strong: every function with a local array or a local whose address is
// taken keeps a copy of __stack_chk_guard between its locals and its return address and
// compares it before it returns; a difference means its frame was overrun, and it calls
// __stack_chk_fail instead of returning through a return address that may be an attacker's.
//
// libssp has both, but neither fits a library loaded into the host's process: its
// initialiser calls CryptGenRandom from inside the entry point (loading advapi32 and the
// crypto provider under the loader lock) and its failure routine calls _exit, which runs
// the process's exit list and every library's detach code on a stack known to be corrupt.
//
// The guard starts at the value that the loaders of recent Windows, and Wine's, replace
// with a random one when the load configuration record (load_configuration.cpp) points at
// it. The loaders of Windows 98 and NT 4.0 do not; there the entry point chooses a value
// (ChooseStackGuard) before any protected function runs, as the C runtime of Microsoft's
// compiler does for its cookie.
//
// This file is built without the protector: the failure routine must not check a guard,
// and ChooseStackGuard changes it.
#include "host/stack_guard.h"

#include <windows.h>

extern "C" {

// In a writable section: the loader writes it before the entry point runs.
uintptr_t __stack_chk_guard = host::kUnchosenStackGuard;

// Ends the process at once, as the system does for its own stack-cookie failures (the same
// status, STATUS_STACK_BUFFER_OVERRUN): no exit list, no library's detach code, no handler
// of the host runs on the overrun stack. Both functions are there on every Windows from 95
// and NT 3.1 on.
void __stack_chk_fail(void) {
    TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    // TerminateProcess of the current process does not return.
    for (;;) Sleep(INFINITE);
}

}  // extern "C"

namespace host {

void ChooseStackGuard() {
    if (__stack_chk_guard != kUnchosenStackGuard) return;  // the loader has chosen one
    // What varies from process to process and load to load: the time to the counter's
    // resolution, the process and thread, and where the stack lies.
    LARGE_INTEGER counter = {};
    QueryPerformanceCounter(&counter);
    uintptr_t value = static_cast<uintptr_t>(counter.LowPart) ^ static_cast<uintptr_t>(counter.HighPart);
    value ^= GetCurrentProcessId();
    value ^= static_cast<uintptr_t>(GetCurrentThreadId()) << 16;
    value ^= GetTickCount();
    value ^= reinterpret_cast<uintptr_t>(&counter);
    // Never the value every copy of the file starts with.
    if (value == kUnchosenStackGuard) value = ~value;
    __stack_chk_guard = value;
}

}  // namespace host
