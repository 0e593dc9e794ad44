// Whether visual styles are active for this process, asked of the library itself (not
// through the emulated host's hooks).
#pragma once

#include <windows.h>

namespace tools {

inline bool VisualStylesActive() {
    HMODULE uxtheme = LoadLibraryA("uxtheme.dll");
    if (!uxtheme) return false;
    auto isThemeActive = reinterpret_cast<BOOL(WINAPI*)()>(GetProcAddress(uxtheme, "IsThemeActive"));
    const bool active = isThemeActive && isThemeActive();
    FreeLibrary(uxtheme);
    return active;
}

}  // namespace tools
