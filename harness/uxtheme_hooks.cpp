#include "harness/uxtheme_hooks.h"

#include <stdint.h>
#include <string.h>

#include "harness/platform_hooks.h"

namespace harness {
namespace {

HMODULE g_uxtheme = nullptr;  // the real library while the plugin holds it

// ---- Loading and freeing the library ------------------------------------------------

bool IsUxtheme(LPCSTR name) {
    if (!name) return false;
    const char* base = strrchr(name, '\\');
    base = base ? base + 1 : name;
    return _stricmp(base, "uxtheme.dll") == 0 || _stricmp(base, "uxtheme") == 0;
}

UINT WINAPI HookGetSystemDirectoryA(LPSTR buffer, UINT size) {
    static const auto real = Real(&HookGetSystemDirectoryA);
    if (Platform().systemDirectoryFails) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    const std::string& directory = Platform().systemDirectory;
    if (directory.empty()) return real(buffer, size);
    // As the system answers: the length copied, or the size needed with the terminator.
    if (directory.size() >= size) return static_cast<UINT>(directory.size() + 1);
    memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}

HMODULE WINAPI HookLoadLibraryA(LPCSTR name) {
    static const auto real = Real(&HookLoadLibraryA);
    Platform().libraryNames.push_back(name ? name : "(null)");
    if (!IsUxtheme(name)) return real(name);
    if (Platform().uxthemeAbsent) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    HMODULE module = real(name);
    if (module) {
        g_uxtheme = module;
        ++Platform().uxthemeLoads;
    }
    return module;
}

BOOL WINAPI HookFreeLibrary(HMODULE module) {
    static const auto real = Real(&HookFreeLibrary);
    if (module && module == g_uxtheme) {
        ++Platform().uxthemeFrees;
        if (Platform().uxthemeFrees > Platform().uxthemeLoads)
            Platform().gdiErrors.push_back("uxtheme.dll freed more often than loaded");
    }
    return real(module);
}

// ---- The theme functions GetProcAddress hands out -------------------------------------

void RecordThemeCall(const char* function, HANDLE theme, HDC dc, int part, int state, const RECT* rect,
                     const wchar_t* className = nullptr, HWND window = nullptr) {
    ThemeCall call = {function, theme, dc, part, state, {0, 0, 0, 0}, rect != nullptr, className ? className : L"",
                      window};
    if (rect) call.rect = *rect;
    Platform().themeCalls.push_back(call);
}

bool LibraryHeld() { return Platform().uxthemeLoads > Platform().uxthemeFrees; }

void NoteCallWhileReleased(const char* function) {
    if (!LibraryHeld())
        Platform().gdiErrors.push_back(std::string(function) + " called while uxtheme.dll is not held");
}

FARPROC WINAPI HookGetProcAddress(HMODULE module, LPCSTR name);

// The library's own function of that name.
template <typename Function>
Function RealTheme(const char* name) {
    static const auto getProcAddress = Real(&HookGetProcAddress);
    return reinterpret_cast<Function>(getProcAddress(g_uxtheme, name));
}

// Handles answered for fake theme classes: addresses in this buffer, never a real handle.
char g_fakeThemes[4096];
unsigned g_nextFakeTheme = 0;

bool IsFakeTheme(HANDLE theme) {
    const char* p = static_cast<const char*>(theme);
    return p >= g_fakeThemes && p < g_fakeThemes + sizeof(g_fakeThemes);
}

HANDLE WINAPI HookOpenThemeData(HWND window, LPCWSTR classList) {
    NoteCallWhileReleased("OpenThemeData");
    auto real = RealTheme<HANDLE(WINAPI*)(HWND, LPCWSTR)>("OpenThemeData");
    HANDLE theme = nullptr;
    if (classList && Platform().fakeThemeClasses.count(classList))
        theme = &g_fakeThemes[g_nextFakeTheme++ % sizeof(g_fakeThemes)];
    else if (real)
        theme = real(window, classList);
    RecordThemeCall("OpenThemeData", theme, nullptr, 0, 0, nullptr, classList, window);
    if (theme) ++Platform().themeOpens[theme];
    return theme;
}

HRESULT WINAPI HookCloseThemeData(HANDLE theme) {
    NoteCallWhileReleased("CloseThemeData");
    auto real = RealTheme<HRESULT(WINAPI*)(HANDLE)>("CloseThemeData");
    RecordThemeCall("CloseThemeData", theme, nullptr, 0, 0, nullptr);
    if (!Platform().themeOpens.count(theme))
        Platform().gdiErrors.push_back("CloseThemeData of a handle the plugin did not open");
    else if (++Platform().themeCloses[theme] > Platform().themeOpens[theme])
        Platform().gdiErrors.push_back("CloseThemeData more often than OpenThemeData");
    if (IsFakeTheme(theme)) return S_OK;
    return real ? real(theme) : E_FAIL;
}

BOOL WINAPI HookIsThemeActive() {
    NoteCallWhileReleased("IsThemeActive");
    auto real = RealTheme<BOOL(WINAPI*)()>("IsThemeActive");
    RecordThemeCall("IsThemeActive", nullptr, nullptr, 0, 0, nullptr);
    if (Platform().forcedThemeActive >= 0) return Platform().forcedThemeActive;
    return real ? real() : FALSE;
}

HRESULT WINAPI HookDrawThemeBackground(HANDLE theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
    NoteCallWhileReleased("DrawThemeBackground");
    auto real = RealTheme<HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*)>("DrawThemeBackground");
    RecordThemeCall("DrawThemeBackground", theme, dc, part, state, rect);
    if (IsFakeTheme(theme)) return S_OK;
    return real ? real(theme, dc, part, state, rect, clip) : E_FAIL;
}

HRESULT WINAPI HookDrawThemeParentBackground(HWND window, HDC dc, const RECT* rect) {
    NoteCallWhileReleased("DrawThemeParentBackground");
    auto real = RealTheme<HRESULT(WINAPI*)(HWND, HDC, const RECT*)>("DrawThemeParentBackground");
    RecordThemeCall("DrawThemeParentBackground", nullptr, dc, 0, 0, rect, nullptr, window);
    return real ? real(window, dc, rect) : E_FAIL;
}

// What GetProcAddress answers in uxtheme.dll instead of the library's own functions.
struct ThemeHook {
    const char* name;
    FARPROC hook;
};

const ThemeHook kThemeHooks[] = {
    {"OpenThemeData", reinterpret_cast<FARPROC>(HookOpenThemeData)},
    {"CloseThemeData", reinterpret_cast<FARPROC>(HookCloseThemeData)},
    {"IsThemeActive", reinterpret_cast<FARPROC>(HookIsThemeActive)},
    {"DrawThemeBackground", reinterpret_cast<FARPROC>(HookDrawThemeBackground)},
    {"DrawThemeParentBackground", reinterpret_cast<FARPROC>(HookDrawThemeParentBackground)},
};

FARPROC WINAPI HookGetProcAddress(HMODULE module, LPCSTR name) {
    static const auto real = Real(&HookGetProcAddress);
    if (module != g_uxtheme || !g_uxtheme || reinterpret_cast<uintptr_t>(name) <= 0xFFFF) return real(module, name);
    if (Platform().uxthemeMissing.count(name)) return nullptr;
    for (const ThemeHook& h : kThemeHooks)
        if (strcmp(h.name, name) == 0) return real(module, name) ? h.hook : nullptr;
    return real(module, name);
}

}  // namespace

HookTable UxthemeHooks() {
    static const ImportHook rows[] = {
        HARNESS_HOOK("kernel32.dll", LoadLibraryA),
        HARNESS_HOOK("kernel32.dll", FreeLibrary),
        HARNESS_HOOK("kernel32.dll", GetProcAddress),
        HARNESS_HOOK("kernel32.dll", GetSystemDirectoryA),
    };
    return Table(rows);
}

void ForgetUxthemeModule() { g_uxtheme = nullptr; }

std::vector<std::string> ThemeHandleProblems() {
    std::vector<std::string> problems;
    for (const auto& entry : Platform().themeOpens) {
        const int closes = Platform().themeCloses.count(entry.first) ? Platform().themeCloses[entry.first] : 0;
        if (closes != entry.second)
            problems.push_back("theme handle opened " + std::to_string(entry.second) + " times, closed " +
                               std::to_string(closes) + " times");
    }
    return problems;
}

}  // namespace harness
