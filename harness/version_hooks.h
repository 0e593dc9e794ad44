// The platform the plugin sees through GetVersionExA.
#pragma once

#include "harness/hook_table.h"

namespace harness {

struct VersionState {
    // GetVersionExA reports a Windows 9x platform while set (also by CLASSIC_PLATFORM=windows9x).
    bool reportWindows9x = false;
};

HookTable VersionHooks();

}  // namespace harness
