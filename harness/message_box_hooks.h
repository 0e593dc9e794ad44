// Message boxes (the string modules' assertion reports): recorded and answered, never shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT type;
};

struct MessageBoxState {
    // MessageBoxA is recorded and answered with `messageBoxAnswer`.
    std::vector<MessageBoxRecord> messageBoxes;
    int messageBoxAnswer = IDIGNORE;
};

HookTable MessageBoxHooks();

}  // namespace harness
