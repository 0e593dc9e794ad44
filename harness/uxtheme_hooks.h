// The visual-styles library as the plugin sees it: the system directory it is loaded
// from, loading and freeing uxtheme.dll, the functions GetProcAddress finds there, and
// every call of them.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct ThemeCall {
    std::string function;  // "OpenThemeData", "CloseThemeData", "DrawThemeBackground", ...
    HANDLE theme;
    HDC dc;
    int part;
    int state;
    RECT rect;
    bool hasRect;
    std::wstring className;
    HWND window;
};

struct UxthemeState {
    bool uxthemeAbsent = false;              // also by CLASSIC_UXTHEME=absent
    std::set<std::string> uxthemeMissing;    // functions GetProcAddress does not find
    int forcedThemeActive = -1;              // -1: the real answer; 0 or 1 forced
    int uxthemeLoads = 0;                    // successful LoadLibraryA("uxtheme.dll")
    std::vector<std::string> libraryNames;   // every name given to LoadLibraryA, in order
    // GetSystemDirectoryA fails while systemDirectoryFails, and reports systemDirectory
    // instead of the real one while that is not empty.
    bool systemDirectoryFails = false;
    std::string systemDirectory;
    int uxthemeFrees = 0;                    // FreeLibrary on that module
    std::vector<ThemeCall> themeCalls;
    std::map<HANDLE, int> themeOpens;        // handle -> times OpenThemeData answered it
    std::map<HANDLE, int> themeCloses;       // handle -> times closed
    // Theme classes OpenThemeData answers with a handle of the harness's own (Wine's theme
    // lacks some classes). Drawing with or closing such a handle is recorded like any other
    // and never reaches uxtheme.dll; it draws nothing.
    std::set<std::wstring> fakeThemeClasses;
};

// GetSystemDirectoryA, LoadLibraryA, FreeLibrary and GetProcAddress: the library-loading hooks.
HookTable UxthemeHooks();

// Forgets the library module the plugin held (the platform state starts afresh).
void ForgetUxthemeModule();

// Theme handles whose closes do not match their opens.
std::vector<std::string> ThemeHandleProblems();

}  // namespace harness
