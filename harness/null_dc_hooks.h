// Drawing through a null device context: each drawing function the plugin imports notes
// a call with a null DC, then calls the real function.
#pragma once

#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct NullDcState {
    std::vector<std::string> nullDcCalls;  // drawing functions the plugin called with a null DC
};

HookTable NullDcHooks();

}  // namespace harness
