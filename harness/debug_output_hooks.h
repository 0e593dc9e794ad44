// The plugin's trace channel: what it writes with OutputDebugStringA, and how often it
// reads the setting that switches the channel on.
#pragma once

#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct DebugOutputState {
    // Each OutputDebugStringA line, kept and passed on (a debugger, or Wine with
    // WINEDEBUG=+debugstr, shows it); how often the plugin read CLASSIC_CONTROLS_TRACE.
    std::vector<std::string> debugOutput;
    int traceSettingReads = 0;
};

HookTable DebugOutputHooks();

}  // namespace harness
