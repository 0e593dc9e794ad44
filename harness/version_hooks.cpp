#include "harness/version_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

BOOL WINAPI HookGetVersionExA(OSVERSIONINFOA* info) {
    static const auto real = Real(&HookGetVersionExA);
    BOOL ok = real(info);
    if (ok && Platform().reportWindows9x) {
        info->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
        info->dwMajorVersion = 4;
        info->dwMinorVersion = 10;
    }
    return ok;
}

}  // namespace

HookTable VersionHooks() {
    static const ImportHook rows[] = {HARNESS_HOOK("kernel32.dll", GetVersionExA)};
    return Table(rows);
}

}  // namespace harness
