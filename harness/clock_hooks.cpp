/*
 * Replaces GetTickCount and Sleep with versions that consult the shared Platform() state on each
 * call and reach the system's function through Real().
 */
#include "harness/clock_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

DWORD WINAPI HookGetTickCount() {
    static const auto real = Real(&HookGetTickCount);
    return Platform().clockFrozen ? Platform().tickCount : real();
}

void WINAPI HookSleep(DWORD milliseconds) {
    static const auto real = Real(&HookSleep);
    Platform().sleeps.push_back(milliseconds);
    // The length is already in `sleeps` when the callback runs, whether or not a real wait
    // follows.
    if (Platform().onSleep) Platform().onSleep(milliseconds);
    if (!Platform().recordSleeps) real(milliseconds);
}

}  // namespace

HookTable ClockHooks() {
    static const ImportHook rows[] = {
        HARNESS_HOOK("kernel32.dll", GetTickCount),
        HARNESS_HOOK("kernel32.dll", Sleep),
    };
    return Table(rows);
}

}  // namespace harness
