#include "harness/platform_hooks.h"

#include <stdlib.h>
#include <string.h>

#include "harness/import_patch.h"

namespace harness {
namespace {

PlatformState* g_state = new PlatformState();
HMODULE g_uxtheme = nullptr;  // the real library while the plugin holds it

// The real functions, taken from the import slots as they are patched (an import stub
// of this module would jump through its own patched slot).
std::map<std::string, void*>& RealFunctions() {
    static std::map<std::string, void*>* reals = new std::map<std::string, void*>();
    return *reals;
}

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(RealFunctions()[name]);
}
#define REAL(dll, name) static auto real = Real<decltype(&::name)>(#name)

// ---- GDI accounting ---------------------------------------------------------------

bool Fails(const char* what) { return g_state->failCreate && g_state->failCreate(what); }

HGDIOBJ Track(HGDIOBJ object, const char* what) {
    if (object) {
        g_state->liveObjects[object] = what;
        ++g_state->objectsCreated;
    }
    return object;
}

HPEN WINAPI HookCreatePen(int style, int width, COLORREF colour) {
    REAL("gdi32.dll", CreatePen);
    if (Fails("pen")) return nullptr;
    return static_cast<HPEN>(Track(real(style, width, colour), "pen"));
}
HPEN WINAPI HookCreatePenIndirect(const LOGPEN* pen) {
    REAL("gdi32.dll", CreatePenIndirect);
    if (Fails("pen")) return nullptr;
    return static_cast<HPEN>(Track(real(pen), "pen"));
}
HPEN WINAPI HookExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD count, const DWORD* dashes) {
    REAL("gdi32.dll", ExtCreatePen);
    if (Fails("pen")) return nullptr;
    // Windows 95, 98 and Me know no alternate-pixel pen and refuse to make one.
    if (g_state->reportWindows9x && (style & PS_STYLE_MASK) == PS_ALTERNATE) return nullptr;
    return static_cast<HPEN>(Track(real(style, width, brush, count, dashes), "pen"));
}
HBRUSH WINAPI HookCreateSolidBrush(COLORREF colour) {
    REAL("gdi32.dll", CreateSolidBrush);
    if (Fails("brush")) return nullptr;
    return static_cast<HBRUSH>(Track(real(colour), "brush"));
}
HBRUSH WINAPI HookCreateBrushIndirect(const LOGBRUSH* brush) {
    REAL("gdi32.dll", CreateBrushIndirect);
    if (Fails("brush")) return nullptr;
    return static_cast<HBRUSH>(Track(real(brush), "brush"));
}
HBRUSH WINAPI HookCreateHatchBrush(int hatch, COLORREF colour) {
    REAL("gdi32.dll", CreateHatchBrush);
    if (Fails("brush")) return nullptr;
    return static_cast<HBRUSH>(Track(real(hatch, colour), "brush"));
}
HBRUSH WINAPI HookCreatePatternBrush(HBITMAP bitmap) {
    REAL("gdi32.dll", CreatePatternBrush);
    if (Fails("brush")) return nullptr;
    return static_cast<HBRUSH>(Track(real(bitmap), "brush"));
}
HFONT WINAPI HookCreateFontA(int h, int w, int esc, int orient, int weight, DWORD italic, DWORD underline,
                             DWORD strike, DWORD charset, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                             DWORD pitch, LPCSTR face) {
    REAL("gdi32.dll", CreateFontA);
    if (Fails("font")) return nullptr;
    return static_cast<HFONT>(Track(real(h, w, esc, orient, weight, italic, underline, strike, charset, outPrecision,
                                         clipPrecision, quality, pitch, face),
                                    "font"));
}
HFONT WINAPI HookCreateFontW(int h, int w, int esc, int orient, int weight, DWORD italic, DWORD underline,
                             DWORD strike, DWORD charset, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                             DWORD pitch, LPCWSTR face) {
    REAL("gdi32.dll", CreateFontW);
    if (Fails("font")) return nullptr;
    return static_cast<HFONT>(Track(real(h, w, esc, orient, weight, italic, underline, strike, charset, outPrecision,
                                         clipPrecision, quality, pitch, face),
                                    "font"));
}
HFONT WINAPI HookCreateFontIndirectA(const LOGFONTA* font) {
    REAL("gdi32.dll", CreateFontIndirectA);
    if (Fails("font")) return nullptr;
    return static_cast<HFONT>(Track(real(font), "font"));
}
HFONT WINAPI HookCreateFontIndirectW(const LOGFONTW* font) {
    REAL("gdi32.dll", CreateFontIndirectW);
    if (Fails("font")) return nullptr;
    return static_cast<HFONT>(Track(real(font), "font"));
}
HRGN WINAPI HookCreateRectRgn(int l, int t, int r, int b) {
    REAL("gdi32.dll", CreateRectRgn);
    if (Fails("region")) return nullptr;
    return static_cast<HRGN>(Track(real(l, t, r, b), "region"));
}
HRGN WINAPI HookCreateRectRgnIndirect(const RECT* rect) {
    REAL("gdi32.dll", CreateRectRgnIndirect);
    if (Fails("region")) return nullptr;
    return static_cast<HRGN>(Track(real(rect), "region"));
}
HRGN WINAPI HookCreatePolygonRgn(const POINT* points, int count, int mode) {
    REAL("gdi32.dll", CreatePolygonRgn);
    if (Fails("region")) return nullptr;
    return static_cast<HRGN>(Track(real(points, count, mode), "region"));
}
HRGN WINAPI HookCreateEllipticRgn(int l, int t, int r, int b) {
    REAL("gdi32.dll", CreateEllipticRgn);
    if (Fails("region")) return nullptr;
    return static_cast<HRGN>(Track(real(l, t, r, b), "region"));
}
HBITMAP WINAPI HookCreateCompatibleBitmap(HDC dc, int w, int h) {
    REAL("gdi32.dll", CreateCompatibleBitmap);
    return static_cast<HBITMAP>(Track(real(dc, w, h), "bitmap"));
}
HBITMAP WINAPI HookCreateBitmap(int w, int h, UINT planes, UINT bits, const void* data) {
    REAL("gdi32.dll", CreateBitmap);
    return static_cast<HBITMAP>(Track(real(w, h, planes, bits, data), "bitmap"));
}
HDC WINAPI HookCreateCompatibleDC(HDC dc) {
    REAL("gdi32.dll", CreateCompatibleDC);
    return static_cast<HDC>(Track(real(dc), "dc"));
}
BOOL WINAPI HookDeleteObject(HGDIOBJ object) {
    REAL("gdi32.dll", DeleteObject);
    auto it = g_state->liveObjects.find(object);
    if (it != g_state->liveObjects.end()) {
        g_state->liveObjects.erase(it);
        ++g_state->objectsDeleted;
    } else if (object && GetObjectType(object) != 0) {
        g_state->gdiErrors.push_back("DeleteObject of an object the plugin did not create");
    }
    return real(object);
}
BOOL WINAPI HookDeleteDC(HDC dc) {
    REAL("gdi32.dll", DeleteDC);
    auto it = g_state->liveObjects.find(dc);
    if (it != g_state->liveObjects.end()) {
        g_state->liveObjects.erase(it);
        ++g_state->objectsDeleted;
    }
    return real(dc);
}

// ---- Drawing through a null device context ----------------------------------------------

void NoteNullDc(const char* function) { g_state->nullDcCalls.push_back(function); }

#define NULL_DC_HOOK(result, name, params, args)       \
    result WINAPI Hook##name params {                  \
        REAL("", name);                                \
        if (!dc) NoteNullDc(#name);                    \
        return real args;                              \
    }
NULL_DC_HOOK(BOOL, MoveToEx, (HDC dc, int x, int y, LPPOINT p), (dc, x, y, p))
NULL_DC_HOOK(BOOL, LineTo, (HDC dc, int x, int y), (dc, x, y))
NULL_DC_HOOK(int, FillRect, (HDC dc, const RECT* r, HBRUSH b), (dc, r, b))
NULL_DC_HOOK(int, FrameRect, (HDC dc, const RECT* r, HBRUSH b), (dc, r, b))
NULL_DC_HOOK(BOOL, DrawFocusRect, (HDC dc, const RECT* r), (dc, r))
NULL_DC_HOOK(BOOL, DrawEdge, (HDC dc, LPRECT r, UINT e, UINT f), (dc, r, e, f))
NULL_DC_HOOK(BOOL, Polygon, (HDC dc, const POINT* p, int n), (dc, p, n))
NULL_DC_HOOK(BOOL, Polyline, (HDC dc, const POINT* p, int n), (dc, p, n))
NULL_DC_HOOK(COLORREF, SetPixel, (HDC dc, int x, int y, COLORREF c), (dc, x, y, c))
NULL_DC_HOOK(BOOL, SetPixelV, (HDC dc, int x, int y, COLORREF c), (dc, x, y, c))
NULL_DC_HOOK(int, DrawTextW, (HDC dc, LPCWSTR t, int n, LPRECT r, UINT f), (dc, t, n, r, f))
NULL_DC_HOOK(int, DrawTextA, (HDC dc, LPCSTR t, int n, LPRECT r, UINT f), (dc, t, n, r, f))
NULL_DC_HOOK(HGDIOBJ, SelectObject, (HDC dc, HGDIOBJ o), (dc, o))
NULL_DC_HOOK(BOOL, Rectangle, (HDC dc, int l, int t, int r, int b), (dc, l, t, r, b))
NULL_DC_HOOK(BOOL, Ellipse, (HDC dc, int l, int t, int r, int b), (dc, l, t, r, b))
NULL_DC_HOOK(int, SelectClipRgn, (HDC dc, HRGN g), (dc, g))
NULL_DC_HOOK(BOOL, PatBlt, (HDC dc, int x, int y, int w, int h, DWORD op), (dc, x, y, w, h, op))
NULL_DC_HOOK(BOOL, TextOutW, (HDC dc, int x, int y, LPCWSTR t, int n), (dc, x, y, t, n))
NULL_DC_HOOK(BOOL, TextOutA, (HDC dc, int x, int y, LPCSTR t, int n), (dc, x, y, t, n))
NULL_DC_HOOK(BOOL, GetTextMetricsA, (HDC dc, LPTEXTMETRICA m), (dc, m))
NULL_DC_HOOK(BOOL, GetTextMetricsW, (HDC dc, LPTEXTMETRICW m), (dc, m))
NULL_DC_HOOK(int, SetBkMode, (HDC dc, int m), (dc, m))
NULL_DC_HOOK(COLORREF, SetTextColor, (HDC dc, COLORREF c), (dc, c))
#undef NULL_DC_HOOK

// ---- The C runtime heap -------------------------------------------------------------------

void* __cdecl HookMalloc(size_t size) {
    static auto real = Real<void*(__cdecl*)(size_t)>("malloc");
    if (g_state->failAllocation && g_state->failAllocation("malloc", size)) return nullptr;
    void* block = real(size);
    if (block) {
        ++g_state->heapAllocations;
        if (size == 8192) ++g_state->chunkSizedAllocations;
    }
    return block;
}
void* __cdecl HookCalloc(size_t count, size_t size) {
    static auto real = Real<void*(__cdecl*)(size_t, size_t)>("calloc");
    if (g_state->failAllocation && g_state->failAllocation("calloc", count * size)) return nullptr;
    void* block = real(count, size);
    if (block) ++g_state->heapAllocations;
    return block;
}
void* __cdecl HookRealloc(void* block, size_t size) {
    static auto real = Real<void*(__cdecl*)(void*, size_t)>("realloc");
    if (size != 0 && g_state->failAllocation && g_state->failAllocation("realloc", size)) {
        return nullptr;
    }
    void* moved = real(block, size);
    if (!block && moved) ++g_state->heapAllocations;
    if (block && size == 0) ++g_state->heapFrees;
    return moved;
}
void __cdecl HookFree(void* block) {
    static auto real = Real<void(__cdecl*)(void*)>("free");
    if (block) ++g_state->heapFrees;
    real(block);
}

// ---- Clock, keyboard, platform, message boxes -------------------------------------

DWORD WINAPI HookGetTickCount() {
    REAL("kernel32.dll", GetTickCount);
    return g_state->clockFrozen ? g_state->tickCount : real();
}
void WINAPI HookSleep(DWORD milliseconds) {
    REAL("kernel32.dll", Sleep);
    g_state->sleeps.push_back(milliseconds);
    if (g_state->onSleep) g_state->onSleep(milliseconds);
    if (!g_state->recordSleeps) real(milliseconds);
}
DWORD WINAPI HookGetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    REAL("kernel32.dll", GetEnvironmentVariableA);
    if (name && strcmp(name, "CLASSIC_CONTROLS_TRACE") == 0) ++g_state->traceSettingReads;
    return real(name, buffer, size);
}
void WINAPI HookOutputDebugStringA(LPCSTR text) {
    REAL("kernel32.dll", OutputDebugStringA);
    g_state->debugOutput.push_back(text ? text : "");
    real(text);
}
SHORT WINAPI HookGetKeyState(int key) {
    REAL("user32.dll", GetKeyState);
    g_state->keyStateQueries.push_back(key);
    if (!g_state->keysScripted) return real(key);
    return g_state->keysDown.count(key) ? static_cast<SHORT>(0x8000) : 0;
}
BOOL WINAPI HookGetVersionExA(OSVERSIONINFOA* info) {
    REAL("kernel32.dll", GetVersionExA);
    BOOL ok = real(info);
    if (ok && g_state->reportWindows9x) {
        info->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
        info->dwMajorVersion = 4;
        info->dwMinorVersion = 10;
    }
    return ok;
}
int WINAPI HookMessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    g_state->messageBoxes.push_back({text ? text : "", caption ? caption : "", type});
    return g_state->messageBoxAnswer;
}

// ---- Pop-up menus -------------------------------------------------------------------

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
    REAL("user32.dll", TrackPopupMenu);
    g_state->menus.push_back({flags, x, y, owner, ReadMenu(menu)});
    if (g_state->menuScripted) return static_cast<BOOL>(g_state->menuChoice);
    return real(menu, flags, x, y, reserved, owner, rect);
}

// ---- The visual-styles library ------------------------------------------------------

bool IsUxtheme(LPCSTR name) {
    if (!name) return false;
    const char* base = strrchr(name, '\\');
    base = base ? base + 1 : name;
    return _stricmp(base, "uxtheme.dll") == 0 || _stricmp(base, "uxtheme") == 0;
}

UINT WINAPI HookGetSystemDirectoryA(LPSTR buffer, UINT size) {
    REAL("kernel32.dll", GetSystemDirectoryA);
    if (g_state->systemDirectoryFails) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    const std::string& directory = g_state->systemDirectory;
    if (directory.empty()) return real(buffer, size);
    // As the system answers: the length copied, or the size needed with the terminator.
    if (directory.size() >= size) return static_cast<UINT>(directory.size() + 1);
    memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}

HMODULE WINAPI HookLoadLibraryA(LPCSTR name) {
    REAL("kernel32.dll", LoadLibraryA);
    g_state->libraryNames.push_back(name ? name : "(null)");
    if (!IsUxtheme(name)) return real(name);
    if (g_state->uxthemeAbsent) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    HMODULE module = real(name);
    if (module) {
        g_uxtheme = module;
        ++g_state->uxthemeLoads;
    }
    return module;
}

BOOL WINAPI HookFreeLibrary(HMODULE module) {
    REAL("kernel32.dll", FreeLibrary);
    if (module && module == g_uxtheme) {
        ++g_state->uxthemeFrees;
        if (g_state->uxthemeFrees > g_state->uxthemeLoads)
            g_state->gdiErrors.push_back("uxtheme.dll freed more often than loaded");
    }
    return real(module);
}

void RecordThemeCall(const char* function, HANDLE theme, HDC dc, int part, int state, const RECT* rect,
                     const wchar_t* className = nullptr, HWND window = nullptr) {
    ThemeCall call = {function, theme, dc, part, state, {0, 0, 0, 0}, rect != nullptr, className ? className : L"",
                      window};
    if (rect) call.rect = *rect;
    g_state->themeCalls.push_back(call);
}

bool LibraryHeld() { return g_state->uxthemeLoads > g_state->uxthemeFrees; }

void NoteCallWhileReleased(const char* function) {
    if (!LibraryHeld()) g_state->gdiErrors.push_back(std::string(function) + " called while uxtheme.dll is not held");
}

template <typename F>
F RealTheme(const char* name) {
    static auto getProcAddress = Real<decltype(&::GetProcAddress)>("GetProcAddress");
    return reinterpret_cast<F>(getProcAddress(g_uxtheme, name));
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
    if (classList && g_state->fakeThemeClasses.count(classList))
        theme = &g_fakeThemes[g_nextFakeTheme++ % sizeof(g_fakeThemes)];
    else if (real)
        theme = real(window, classList);
    RecordThemeCall("OpenThemeData", theme, nullptr, 0, 0, nullptr, classList, window);
    if (theme) ++g_state->themeOpens[theme];
    return theme;
}
HRESULT WINAPI HookCloseThemeData(HANDLE theme) {
    NoteCallWhileReleased("CloseThemeData");
    auto real = RealTheme<HRESULT(WINAPI*)(HANDLE)>("CloseThemeData");
    RecordThemeCall("CloseThemeData", theme, nullptr, 0, 0, nullptr);
    if (!g_state->themeOpens.count(theme)) g_state->gdiErrors.push_back("CloseThemeData of a handle the plugin did not open");
    else if (++g_state->themeCloses[theme] > g_state->themeOpens[theme])
        g_state->gdiErrors.push_back("CloseThemeData more often than OpenThemeData");
    if (IsFakeTheme(theme)) return S_OK;
    return real ? real(theme) : E_FAIL;
}
BOOL WINAPI HookIsThemeActive() {
    NoteCallWhileReleased("IsThemeActive");
    auto real = RealTheme<BOOL(WINAPI*)()>("IsThemeActive");
    RecordThemeCall("IsThemeActive", nullptr, nullptr, 0, 0, nullptr);
    if (g_state->forcedThemeActive >= 0) return g_state->forcedThemeActive;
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

FARPROC WINAPI HookGetProcAddress(HMODULE module, LPCSTR name) {
    REAL("kernel32.dll", GetProcAddress);
    if (module != g_uxtheme || !g_uxtheme || reinterpret_cast<uintptr_t>(name) <= 0xFFFF) return real(module, name);
    if (g_state->uxthemeMissing.count(name)) return nullptr;
    struct Hook {
        const char* name;
        FARPROC hook;
    };
    static const Hook hooks[] = {
        {"OpenThemeData", reinterpret_cast<FARPROC>(HookOpenThemeData)},
        {"CloseThemeData", reinterpret_cast<FARPROC>(HookCloseThemeData)},
        {"IsThemeActive", reinterpret_cast<FARPROC>(HookIsThemeActive)},
        {"DrawThemeBackground", reinterpret_cast<FARPROC>(HookDrawThemeBackground)},
        {"DrawThemeParentBackground", reinterpret_cast<FARPROC>(HookDrawThemeParentBackground)},
    };
    for (const Hook& h : hooks)
        if (strcmp(h.name, name) == 0) return real(module, name) ? h.hook : nullptr;
    return real(module, name);
}

struct Patch {
    const char* dll;
    const char* function;
    void* hook;
};

void Install(HMODULE module, const Patch& patch) {
    void* previous = PatchImport(module, patch.dll, patch.function, patch.hook);
    void*& real = RealFunctions()[patch.function];
    if (previous && previous != patch.hook && !real) real = previous;
}

}  // namespace

PlatformState& Platform() { return *g_state; }

void ResetPlatform() {
    *g_state = PlatformState();
    const char* platform = getenv("CLASSIC_PLATFORM");
    g_state->reportWindows9x = platform && strcmp(platform, "windows9x") == 0;
    const char* uxtheme = getenv("CLASSIC_UXTHEME");
    g_state->uxthemeAbsent = uxtheme && strcmp(uxtheme, "absent") == 0;
    g_uxtheme = nullptr;
}

void InstallPlatformHooks(HMODULE module) {
    static const Patch patches[] = {
        {"gdi32.dll", "CreatePen", reinterpret_cast<void*>(HookCreatePen)},
        {"gdi32.dll", "CreatePenIndirect", reinterpret_cast<void*>(HookCreatePenIndirect)},
        {"gdi32.dll", "ExtCreatePen", reinterpret_cast<void*>(HookExtCreatePen)},
        {"gdi32.dll", "CreateSolidBrush", reinterpret_cast<void*>(HookCreateSolidBrush)},
        {"gdi32.dll", "CreateBrushIndirect", reinterpret_cast<void*>(HookCreateBrushIndirect)},
        {"gdi32.dll", "CreateHatchBrush", reinterpret_cast<void*>(HookCreateHatchBrush)},
        {"gdi32.dll", "CreatePatternBrush", reinterpret_cast<void*>(HookCreatePatternBrush)},
        {"gdi32.dll", "CreateFontA", reinterpret_cast<void*>(HookCreateFontA)},
        {"gdi32.dll", "CreateFontW", reinterpret_cast<void*>(HookCreateFontW)},
        {"gdi32.dll", "CreateFontIndirectA", reinterpret_cast<void*>(HookCreateFontIndirectA)},
        {"gdi32.dll", "CreateFontIndirectW", reinterpret_cast<void*>(HookCreateFontIndirectW)},
        {"gdi32.dll", "CreateRectRgn", reinterpret_cast<void*>(HookCreateRectRgn)},
        {"gdi32.dll", "CreateRectRgnIndirect", reinterpret_cast<void*>(HookCreateRectRgnIndirect)},
        {"gdi32.dll", "CreatePolygonRgn", reinterpret_cast<void*>(HookCreatePolygonRgn)},
        {"gdi32.dll", "CreateEllipticRgn", reinterpret_cast<void*>(HookCreateEllipticRgn)},
        {"gdi32.dll", "CreateCompatibleBitmap", reinterpret_cast<void*>(HookCreateCompatibleBitmap)},
        {"gdi32.dll", "CreateBitmap", reinterpret_cast<void*>(HookCreateBitmap)},
        {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<void*>(HookCreateCompatibleDC)},
        {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(HookDeleteObject)},
        {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(HookDeleteDC)},
#define DRAWING(dll, name) {dll, #name, reinterpret_cast<void*>(Hook##name)}
        DRAWING("gdi32.dll", MoveToEx), DRAWING("gdi32.dll", LineTo), DRAWING("user32.dll", FillRect),
        DRAWING("user32.dll", FrameRect), DRAWING("user32.dll", DrawFocusRect), DRAWING("user32.dll", DrawEdge),
        DRAWING("gdi32.dll", Polygon), DRAWING("gdi32.dll", Polyline), DRAWING("gdi32.dll", SetPixel),
        DRAWING("gdi32.dll", SetPixelV), DRAWING("user32.dll", DrawTextW), DRAWING("user32.dll", DrawTextA),
        DRAWING("gdi32.dll", SelectObject), DRAWING("gdi32.dll", Rectangle), DRAWING("gdi32.dll", Ellipse),
        DRAWING("gdi32.dll", SelectClipRgn), DRAWING("gdi32.dll", PatBlt), DRAWING("gdi32.dll", TextOutW),
        DRAWING("gdi32.dll", TextOutA), DRAWING("gdi32.dll", GetTextMetricsA), DRAWING("gdi32.dll", GetTextMetricsW),
        DRAWING("gdi32.dll", SetBkMode), DRAWING("gdi32.dll", SetTextColor),
#undef DRAWING
        {"msvcrt.dll", "malloc", reinterpret_cast<void*>(HookMalloc)},
        {"msvcrt.dll", "calloc", reinterpret_cast<void*>(HookCalloc)},
        {"msvcrt.dll", "realloc", reinterpret_cast<void*>(HookRealloc)},
        {"msvcrt.dll", "free", reinterpret_cast<void*>(HookFree)},
        {"kernel32.dll", "GetTickCount", reinterpret_cast<void*>(HookGetTickCount)},
        {"kernel32.dll", "Sleep", reinterpret_cast<void*>(HookSleep)},
        {"kernel32.dll", "GetVersionExA", reinterpret_cast<void*>(HookGetVersionExA)},
        {"kernel32.dll", "LoadLibraryA", reinterpret_cast<void*>(HookLoadLibraryA)},
        {"kernel32.dll", "FreeLibrary", reinterpret_cast<void*>(HookFreeLibrary)},
        {"kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(HookGetProcAddress)},
        {"kernel32.dll", "GetSystemDirectoryA", reinterpret_cast<void*>(HookGetSystemDirectoryA)},
        {"kernel32.dll", "GetEnvironmentVariableA", reinterpret_cast<void*>(HookGetEnvironmentVariableA)},
        {"kernel32.dll", "OutputDebugStringA", reinterpret_cast<void*>(HookOutputDebugStringA)},
        {"user32.dll", "GetKeyState", reinterpret_cast<void*>(HookGetKeyState)},
        {"user32.dll", "TrackPopupMenu", reinterpret_cast<void*>(HookTrackPopupMenu)},
        {"user32.dll", "MessageBoxA", reinterpret_cast<void*>(HookMessageBoxA)},
    };
    for (const Patch& p : patches) Install(module, p);
}

void InstallLibraryHooks(HMODULE module) {
    Install(module, {"kernel32.dll", "LoadLibraryA", reinterpret_cast<void*>(HookLoadLibraryA)});
    Install(module, {"kernel32.dll", "FreeLibrary", reinterpret_cast<void*>(HookFreeLibrary)});
    Install(module, {"kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(HookGetProcAddress)});
    Install(module, {"kernel32.dll", "GetSystemDirectoryA", reinterpret_cast<void*>(HookGetSystemDirectoryA)});
}

std::vector<std::string> ThemeHandleProblems() {
    std::vector<std::string> problems;
    for (const auto& entry : g_state->themeOpens) {
        const int closes = g_state->themeCloses.count(entry.first) ? g_state->themeCloses[entry.first] : 0;
        if (closes != entry.second)
            problems.push_back("theme handle opened " + std::to_string(entry.second) + " times, closed " +
                               std::to_string(closes) + " times");
    }
    return problems;
}

}  // namespace harness
