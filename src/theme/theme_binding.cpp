#include "theme/theme_binding.h"

namespace theme {
namespace {

typedef HTHEME_HANDLE(WINAPI* OpenThemeDataProc)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataProc)(HTHEME_HANDLE);
typedef BOOL(WINAPI* IsThemeActiveProc)();
typedef HRESULT(WINAPI* DrawThemeBackgroundProc)(HTHEME_HANDLE, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* DrawThemeParentBackgroundProc)(HWND, HDC, const RECT*);

struct Binding {
    HMODULE module;
    int heldLoads;    // successful loads not yet released
    int failedLoads;  // loads that found no library, not yet released
    OpenThemeDataProc openThemeData;
    CloseThemeDataProc closeThemeData;
    IsThemeActiveProc isThemeActive;
    DrawThemeBackgroundProc drawThemeBackground;
    DrawThemeParentBackgroundProc drawThemeParentBackground;
};

Binding g_binding = {};

// The entries are only called while a load is held, so a released library is never entered.
template <typename Proc>
Proc Usable(Proc proc) {
    return g_binding.heldLoads > 0 ? proc : nullptr;
}

// The library's full path in the system directory. Loaded by bare name, the library would
// be searched for in the program's own folder first, where any file of that name would run.
// False when the system directory cannot be had or the path does not fit: the library is
// then missing, never looked for elsewhere.
bool SystemLibraryPath(char (&path)[MAX_PATH]) {
    static const char kName[] = "\\uxtheme.dll";
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    if (path[length - 1] == '\\') --length;  // a root directory ends in its separator
    if (length + sizeof kName > MAX_PATH) return false;
    for (UINT i = 0; i < sizeof kName; ++i) path[length + i] = kName[i];
    return true;
}

}  // namespace

void Load() {
    char path[MAX_PATH];
    HMODULE module = SystemLibraryPath(path) ? LoadLibraryA(path) : nullptr;
    if (!module) {
        ++g_binding.failedLoads;
        return;
    }
    g_binding.module = module;
    ++g_binding.heldLoads;
    g_binding.openThemeData = reinterpret_cast<OpenThemeDataProc>(GetProcAddress(module, "OpenThemeData"));
    g_binding.closeThemeData = reinterpret_cast<CloseThemeDataProc>(GetProcAddress(module, "CloseThemeData"));
    g_binding.isThemeActive = reinterpret_cast<IsThemeActiveProc>(GetProcAddress(module, "IsThemeActive"));
    g_binding.drawThemeBackground =
        reinterpret_cast<DrawThemeBackgroundProc>(GetProcAddress(module, "DrawThemeBackground"));
    g_binding.drawThemeParentBackground =
        reinterpret_cast<DrawThemeParentBackgroundProc>(GetProcAddress(module, "DrawThemeParentBackground"));
}

void Release() {
    // Releases are not told which load they end. A failed load is given back first, so the
    // library stays loaded while any instance whose load succeeded lives, and every
    // successful load is matched by exactly one FreeLibrary.
    if (g_binding.failedLoads > 0) {
        --g_binding.failedLoads;
        return;
    }
    if (g_binding.heldLoads == 0 || !g_binding.module) return;
    --g_binding.heldLoads;
    FreeLibrary(g_binding.module);
}

HTHEME_HANDLE OpenThemeData(HWND window, const wchar_t* classList) {
    auto f = Usable(g_binding.openThemeData);
    return f ? f(window, classList) : nullptr;
}

HRESULT CloseThemeData(HTHEME_HANDLE theme) {
    auto f = Usable(g_binding.closeThemeData);
    return f ? f(theme) : 1;
}

bool IsThemeActive() {
    auto f = Usable(g_binding.isThemeActive);
    return f ? f() != FALSE : false;
}

HRESULT DrawThemeBackground(HTHEME_HANDLE theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
    auto f = Usable(g_binding.drawThemeBackground);
    return f ? f(theme, dc, part, state, rect, clip) : 1;
}

HRESULT DrawThemeParentBackground(HWND window, HDC dc, const RECT* rect) {
    auto f = Usable(g_binding.drawThemeParentBackground);
    return f ? f(window, dc, rect) : 1;
}

int HeldLoads() { return g_binding.heldLoads; }

}  // namespace theme
