// A test's own handle on the real visual-styles library, outside the plugin's
// interception: for drawing a part and state itself and comparing with the plugin's pixels.
#pragma once

#include <windows.h>

namespace harness {

class OwnTheme {
public:
    // Opens the theme class (UTF-16 name) when visual styles are active.
    explicit OwnTheme(const wchar_t* className) : module_(LoadLibraryA("uxtheme.dll")) {
        if (!module_) return;
        open_ = reinterpret_cast<OpenProc>(GetProcAddress(module_, "OpenThemeData"));
        close_ = reinterpret_cast<CloseProc>(GetProcAddress(module_, "CloseThemeData"));
        draw_ = reinterpret_cast<DrawProc>(GetProcAddress(module_, "DrawThemeBackground"));
        parent_ = reinterpret_cast<ParentProc>(GetProcAddress(module_, "DrawThemeParentBackground"));
        if (open_) theme_ = open_(nullptr, className);
    }
    ~OwnTheme() {
        if (theme_ && close_) close_(theme_);
        if (module_) FreeLibrary(module_);
    }
    OwnTheme(const OwnTheme&) = delete;
    OwnTheme& operator=(const OwnTheme&) = delete;

    bool Usable() const { return theme_ && draw_; }
    void Draw(HDC dc, int part, int state, const RECT& rect) const { draw_(theme_, dc, part, state, &rect, nullptr); }
    void DrawParent(HWND window, HDC dc, const RECT* rect) const {
        if (parent_) parent_(window, dc, rect);
    }

private:
    typedef HANDLE(WINAPI* OpenProc)(HWND, LPCWSTR);
    typedef HRESULT(WINAPI* CloseProc)(HANDLE);
    typedef HRESULT(WINAPI* DrawProc)(HANDLE, HDC, int, int, const RECT*, const RECT*);
    typedef HRESULT(WINAPI* ParentProc)(HWND, HDC, const RECT*);
    HMODULE module_;
    HANDLE theme_ = nullptr;
    OpenProc open_ = nullptr;
    CloseProc close_ = nullptr;
    DrawProc draw_ = nullptr;
    ParentProc parent_ = nullptr;
};

}  // namespace harness
