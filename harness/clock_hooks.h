// The clock: GetTickCount on request frozen, Sleep recorded.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct ClockState {
    // GetTickCount answers `tickCount` while `clockFrozen`.
    bool clockFrozen = false;
    DWORD tickCount = 0;
    std::vector<DWORD> sleeps;  // Sleep is recorded and never blocks while recording
    bool recordSleeps = true;
    std::function<void(DWORD)> onSleep;  // called at each Sleep, e.g. to put it into a call log
};

HookTable ClockHooks();

}  // namespace harness
