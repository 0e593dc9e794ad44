#include "harness/menu_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

std::vector<MenuItemRecord> ReadMenu(HMENU menu) {
    std::vector<MenuItemRecord> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[1024] = {0};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 1023;
        GetMenuItemInfoW(menu, i, TRUE, &info);
        items.push_back({info.wID, info.fType, info.fState, (info.fType & MFT_SEPARATOR) ? L"" : text});
    }
    return items;
}

BOOL WINAPI HookTrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect) {
    static const auto real = Real(&HookTrackPopupMenu);
    Platform().menus.push_back({flags, x, y, owner, ReadMenu(menu)});
    if (Platform().menuScripted) return static_cast<BOOL>(Platform().menuChoice);
    return real(menu, flags, x, y, reserved, owner, rect);
}

}  // namespace

HookTable MenuHooks() {
    static const ImportHook rows[] = {HARNESS_HOOK("user32.dll", TrackPopupMenu)};
    return Table(rows);
}

}  // namespace harness
