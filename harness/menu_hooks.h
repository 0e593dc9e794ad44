// Pop-up menus: what TrackPopupMenu was shown, and on request the row chosen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct MenuItemRecord {
    UINT id;
    UINT type;   // MFT_* bits (MFT_SEPARATOR for separators)
    UINT state;  // MFS_* bits (MFS_CHECKED, MFS_DISABLED)
    std::wstring text;
};

struct PopupMenuRecord {
    UINT flags;
    int x;
    int y;
    HWND owner;
    std::vector<MenuItemRecord> items;
};

struct MenuState {
    // While `menuScripted`, TrackPopupMenu returns `menuChoice` (0: dismissed) without
    // showing the menu. Every call is recorded, scripted or not.
    bool menuScripted = false;
    UINT menuChoice = 0;
    std::vector<PopupMenuRecord> menus;
};

HookTable MenuHooks();

}  // namespace harness
