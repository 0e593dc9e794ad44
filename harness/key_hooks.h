// The keyboard state the plugin reads with GetKeyState.
#pragma once

#include <set>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct KeyState {
    // GetKeyState answers from `keysDown` while `keysScripted`.
    bool keysScripted = false;
    std::set<int> keysDown;
    std::vector<int> keyStateQueries;
};

HookTable KeyHooks();

}  // namespace harness
