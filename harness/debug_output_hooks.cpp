/*
 * Watches two kernel32 calls without changing their outcome: both hooks note the call in the
 * shared Platform() state, then pass the caller's arguments on to the real function.
 */
#include "harness/debug_output_hooks.h"

#include <string.h>

#include "harness/platform_hooks.h"

namespace harness {
namespace {

DWORD WINAPI HookGetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    static const auto real = Real(&HookGetEnvironmentVariableA);
    if (name && strcmp(name, "CLASSIC_CONTROLS_TRACE") == 0) ++Platform().traceSettingReads;
    return real(name, buffer, size);
}

void WINAPI HookOutputDebugStringA(LPCSTR text) {
    static const auto real = Real(&HookOutputDebugStringA);
    // A null text is logged as an empty line, since a std::string cannot be built from null.
    Platform().debugOutput.push_back(text ? text : "");
    real(text);
}

}  // namespace

HookTable DebugOutputHooks() {
    static const ImportHook rows[] = {
        HARNESS_HOOK("kernel32.dll", GetEnvironmentVariableA),
        HARNESS_HOOK("kernel32.dll", OutputDebugStringA),
    };
    return Table(rows);
}

}  // namespace harness
