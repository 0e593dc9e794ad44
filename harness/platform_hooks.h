// Interception of the system functions the plugin imports. The hooks are patched into
// the plugin module's import table when the emulated host loads it; each one calls the
// real function unless a test has asked for something else, and records what it saw.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT type;
};

struct PlatformState {
    // Clock: GetTickCount answers `tickCount` while `clockFrozen`.
    bool clockFrozen = false;
    DWORD tickCount = 0;
    std::vector<DWORD> sleeps;  // Sleep is recorded and never blocks while recording
    bool recordSleeps = true;
    std::function<void(DWORD)> onSleep;  // called at each Sleep, e.g. to put it into a call log

    // Keyboard: GetKeyState answers from `keysDown` while `keysScripted`.
    bool keysScripted = false;
    std::set<int> keysDown;
    std::vector<int> keyStateQueries;

    // Pop-up menus: while `menuScripted`, TrackPopupMenu returns `menuChoice` (0: dismissed)
    // without showing the menu. Every call is recorded, scripted or not.
    bool menuScripted = false;
    UINT menuChoice = 0;
    std::vector<PopupMenuRecord> menus;

    // GetVersionExA reports a Windows 9x platform while set (also by CLASSIC_PLATFORM=windows9x).
    bool reportWindows9x = false;

    // MessageBoxA is recorded and answered with `messageBoxAnswer`, never shown.
    std::vector<MessageBoxRecord> messageBoxes;
    int messageBoxAnswer = IDIGNORE;

    // The plugin's trace channel: each OutputDebugStringA line, kept and passed on (a
    // debugger, or Wine with WINEDEBUG=+debugstr, shows it); how often the plugin read
    // CLASSIC_CONTROLS_TRACE.
    std::vector<std::string> debugOutput;
    int traceSettingReads = 0;

    // The visual-styles library as the plugin sees it.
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

    // GDI accounting of objects the plugin creates.
    // Asked before each pen, brush, font or region the plugin creates, with its kind
    // ("pen", "brush", ...); answering true makes that creation fail (null, nothing made).
    std::function<bool(const char* kind)> failCreate;
    std::map<HGDIOBJ, std::string> liveObjects;
    int objectsCreated = 0;
    int objectsDeleted = 0;
    std::vector<std::string> gdiErrors;      // deletes of unknown objects and the like
    std::vector<std::string> nullDcCalls;    // drawing functions the plugin called with a null DC

    // The plugin's C runtime heap: blocks taken and given back, and 8,192-byte requests
    // (the string pool's chunks).
    // Asked before each malloc, calloc or realloc the plugin makes, with the function's
    // name and the bytes asked for; answering true makes that request fail (null, nothing
    // taken; a failed realloc leaves the old block as it was).
    std::function<bool(const char* function, size_t bytes)> failAllocation;
    long heapAllocations = 0;
    long heapFrees = 0;
    long chunkSizedAllocations = 0;
    long HeapBlocksHeld() const { return heapAllocations - heapFrees; }
};

PlatformState& Platform();
void ResetPlatform();

// Patches every hook into the module's import table.
void InstallPlatformHooks(HMODULE module);
// Patches only the library-loading hooks (LoadLibraryA, FreeLibrary, GetProcAddress,
// GetSystemDirectoryA), for
// a test executable that links the theme binding in.
void InstallLibraryHooks(HMODULE module);

// Theme handles whose closes do not match their opens.
std::vector<std::string> ThemeHandleProblems();

}  // namespace harness
