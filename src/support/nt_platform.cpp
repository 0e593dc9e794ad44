#include "support/nt_platform.h"

#include <windows.h>

static_assert(sizeof(OSVERSIONINFOA) == 148, "the platform query passes a 148-byte structure");

namespace support {
namespace {

bool AskPlatform() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof(info);  // 148 bytes
    return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

bool IsNTPlatform() {
    // First use initialises it; the plugin is built with -fno-threadsafe-statics, which is safe
    // because the host calls the plugin on its one user-interface thread only.
    static const bool nt = AskPlatform();
    return nt;
}

}  // namespace support
