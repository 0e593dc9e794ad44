// Run-time binding to the visual-styles library "uxtheme.dll", loaded by its full path in
// the system directory. Every wrapper gives a fixed answer while the library or the
// function is absent.
#pragma once

#include <windows.h>

typedef HANDLE HTHEME_HANDLE;

namespace theme {

// Loads the library once more and looks up its functions; a system directory that cannot
// be had counts as a missing library.
void Load();
// Gives back one load; nothing happens when no load is held.
void Release();

HTHEME_HANDLE OpenThemeData(HWND window, const wchar_t* classList);       // null when absent
HRESULT CloseThemeData(HTHEME_HANDLE theme);                                // 1 when absent
bool IsThemeActive();                                                      // false when absent
HRESULT DrawThemeBackground(HTHEME_HANDLE theme, HDC dc, int part, int state, const RECT* rect,
                            const RECT* clip);                             // 1 when absent
HRESULT DrawThemeParentBackground(HWND window, HDC dc, const RECT* rect);  // 1 when absent

// Loads the plugin holds now (for tests and diagnostics).
int HeldLoads();

}  // namespace theme
