/*
 * Launches workbench.exe from the folder of the running program and drives its window through
 * posted and sent Windows messages. A named event carries the answers back: the constructor waits
 * on it for the first showing, and Sync posts a registered message and waits on it again. Input
 * that ends in Sync has been handled by the time a test reads texts or pixels; PostKey and
 * PostChar only queue theirs. Screenshots come back through a named file mapping whose name is
 * built from the event's.
 */
#include "workbench_driver.h"

#include <stdio.h>
#include <string.h>

#include "tools/common/wide_text.h"
#include "tools/workbench/workbench_protocol.h"

namespace workbench_test {
namespace {

using tools::Utf8;
using tools::Wide;

// Only a guard against a workbench that hangs; every wait ends as soon as it answers.
const DWORD kAnswerGuard = 60000;

std::wstring ExecutableFolder() {
    wchar_t path[MAX_PATH] = {0};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Keeps the trailing separator: "C:\out\tests.exe" gives "C:\out\". With no separator, npos +
    // 1 wraps to 0 and the folder is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// A top-level window of one process by class, visible only if asked.
struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    bool onlyVisible;
    HWND found;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    wchar_t className[64] = {0};
    GetClassNameW(hwnd, className, 63);
    if (owner == search->processId && std::wstring(className) == search->className &&
        (!search->onlyVisible || IsWindowVisible(hwnd))) {
        search->found = hwnd;
        // FALSE stops the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

HWND WindowOf(DWORD processId, const wchar_t* className, bool onlyVisible) {
    WindowSearch search = {processId, className, onlyVisible, nullptr};
    // The result is ignored because EnumWindows also returns FALSE when the callback stops early;
    // found stays null without a match.
    EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Windows gives the same number for the same name in every process, so both sides agree on the
// message.
UINT SyncMessage() { return RegisterWindowMessageW(workbench::kSyncMessageName); }

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[64] = {0};
    GetClassNameW(window, className, 63);
    return _wcsicmp(className, name) == 0;
}

}  // namespace

// Right and bottom are exclusive. The area must lie inside both shots, since At does not check its
// arguments.
int Screenshot::Differences(const Screenshot& other, const RECT& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (At(x, y) != other.At(x, y)) ++count;
    return count;
}

WorkbenchDriver::WorkbenchDriver() {
    wchar_t name[96];
    static int serial = 0;
    // Process id and serial keep drivers apart, both within one test program and between programs
    // running side by side.
    swprintf(name, 96, L"ClassicWorkbenchTest-%lu-%d", GetCurrentProcessId(), ++serial);
    eventName_ = name;
    // Auto-reset and initially unset: each successful wait uses up the signal, so the next Sync
    // needs a fresh one. It exists before the process that is given its name.
    event_ = CreateEventW(nullptr, FALSE, FALSE, eventName_.c_str());

    const std::wstring exe = ExecutableFolder() + L"workbench.exe";
    std::wstring commandLine = L"\"" + exe + L"\" " + workbench::kSignalSwitch + L" " + eventName_;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    // CreateProcessW may write into the command line, so it gets a modifiable buffer.
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        startError_ = "workbench.exe could not be started";
        return;
    }
    // Waiting on the process too ends the wait at once if the workbench exits. If both are
    // signalled, the lower index, the event, wins.
    HANDLE waits[2] = {event_, process_.hProcess};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, kAnswerGuard);
    if (woke != WAIT_OBJECT_0) {
        startError_ = woke == WAIT_OBJECT_0 + 1 ? "the workbench ended before it showed" : "the workbench never showed";
        return;
    }
    window_ = WindowOf(process_.dwProcessId, workbench::kWindowClass, false);
    if (!window_) startError_ = "the workbench window was not found";
}

WorkbenchDriver::~WorkbenchDriver() {
    if (process_.hProcess) {
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        // A workbench that does not close within the guard is terminated, so it does not outlive
        // its driver.
        if (WaitForSingleObject(process_.hProcess, kAnswerGuard) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    if (event_) CloseHandle(event_);
}

// False when the message cannot be posted, the process has ended or the guard runs out. The
// request travels in wParam.
bool WorkbenchDriver::Sync(unsigned request) {
    if (!PostMessageW(window_, SyncMessage(), request, 0)) return false;
    HANDLE waits[2] = {event_, process_.hProcess};
    return WaitForMultipleObjects(2, waits, FALSE, kAnswerGuard) == WAIT_OBJECT_0;
}

void WorkbenchDriver::Click(int x, int y) {
    PostMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Sync();
}

void WorkbenchDriver::Press(int x, int y) {
    PostMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Sync();
}

bool WorkbenchDriver::WaitForMenu(bool shown) {
    // Real time is unavoidable here: the menu is another process's window, and its loop
    // may answer a posted message before it has read the keys posted ahead of it.
    for (DWORD waited = 0; waited < kAnswerGuard; waited += 20) {
        // "#32768" is the system's class for pop-up menus. Comparing with shown lets one loop wait
        // for either state, looking every 20 ms.
        if ((WindowOf(process_.dwProcessId, L"#32768", true) != nullptr) == shown) return true;
        Sleep(20);
    }
    return false;
}

void WorkbenchDriver::Drag(int x0, int y0, int x1, int y1) {
    PostMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(x0, y0));
    PostMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    PostMessageW(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y1));
    PostMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
    Sync();
}

HWND WorkbenchDriver::TypingWindow(int id) const {
    HWND window = GetDlgItem(window_, id);
    // A combo box without an edit gives null here, which makes PostKeyTo and PostCharsTo return
    // false.
    if (window && IsClass(window, L"ComboBox")) return FindWindowExW(window, nullptr, L"Edit", nullptr);
    return window;
}

bool WorkbenchDriver::PostKeyTo(int id, UINT vk) {
    HWND window = TypingWindow(id);
    if (!window) return false;
    PostMessageW(window, WM_KEYDOWN, vk, 1);
    // The top two bits mark a key that was down and is now released; the low 1 is the repeat
    // count.
    PostMessageW(window, WM_KEYUP, vk, 0xC0000001);
    return Sync();
}

bool WorkbenchDriver::PostCharsTo(int id, const std::string& text) {
    HWND window = TypingWindow(id);
    if (!window) return false;
    for (wchar_t ch : Wide(text)) PostMessageW(window, WM_CHAR, ch, 1);
    return Sync();
}

HWND WorkbenchDriver::FocusedWindow() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    // GetFocus would only answer for the calling thread, so the workbench's thread is asked for
    // its state.
    return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) ? info.hwndFocus : nullptr;
}

// A sent message overtakes posted ones still in the queue, so call Sync first if the answer
// depends on them.
LRESULT WorkbenchDriver::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(GetDlgItem(window_, id), message, wParam, lParam);
}

void WorkbenchDriver::PostKey(UINT vk) {
    PostMessageW(window_, WM_KEYDOWN, vk, 1);
    PostMessageW(window_, WM_KEYUP, vk, 0xC0000001);
}

void WorkbenchDriver::PostChar(wchar_t ch) { PostMessageW(window_, WM_CHAR, ch, 1); }

std::string WorkbenchDriver::StatusText() const {
    wchar_t text[1024] = {0};
    // WM_GETTEXT is used because GetWindowText cannot read a control's text in another process.
    SendMessageW(GetDlgItem(window_, workbench::kStatusId), WM_GETTEXT, 1023, reinterpret_cast<LPARAM>(text));
    std::string narrow;
    for (const wchar_t* p = text; *p; ++p) narrow += *p < 0x80 ? static_cast<char>(*p) : '?';
    return narrow;
}

bool WorkbenchDriver::Choose(int id, const std::string& item) {
    HWND box = GetDlgItem(window_, id);
    if (!box) return false;
    const std::wstring text = Wide(item);
    const bool list = IsClass(box, L"ListBox");
    // Starting at -1 searches from the top. "Value = " finds the list row "Value = True", while a
    // combo entry must match in full.
    const LRESULT index = SendMessageW(box, list ? LB_FINDSTRING : CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0) return false;
    SendMessageW(box, list ? LB_SETCURSEL : CB_SETCURSEL, index, 0);
    // Setting a selection by message sends no notification, so the one a click would cause is
    // posted by hand.
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, list ? LBN_SELCHANGE : CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    return Sync();
}

bool WorkbenchDriver::Type(int id, const std::string& text) {
    HWND edit = GetDlgItem(window_, id);
    if (!edit) return false;
    const std::wstring wide = Wide(text);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    return Sync();
}

bool WorkbenchDriver::ClickButton(int id) {
    HWND button = GetDlgItem(window_, id);
    // A disabled button counts as a failure, as a user could not click it either.
    if (!button || !IsWindowEnabled(button)) return false;
    PostMessageW(button, BM_CLICK, 0, 0);
    return Sync();
}

std::string WorkbenchDriver::WindowText(int id) const {
    wchar_t text[1024] = {0};
    SendMessageW(GetDlgItem(window_, id), WM_GETTEXT, 1023, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

std::vector<std::string> WorkbenchDriver::ListItems(int id) const {
    HWND box = GetDlgItem(window_, id);
    std::vector<std::string> items;
    const LRESULT count = SendMessageW(box, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // One extra place holds the terminator, and the resize drops it: "True" takes 5, then
        // shrinks to 4.
        std::wstring text(SendMessageW(box, LB_GETTEXTLEN, i, 0) + 1, L'\0');
        text.resize(SendMessageW(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0])));
        items.push_back(Utf8(text));
    }
    return items;
}

Screenshot WorkbenchDriver::Shoot() {
    Screenshot shot;
    // An empty shot is the sign of failure, so callers check pixels before calling At.
    if (!Sync(workbench::kShootRequest)) return shot;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, (eventName_ + workbench::kShotSuffix).c_str());
    const void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (view) {
        workbench::ShotHeader header;
        memcpy(&header, view, sizeof(header));
        shot.width = header.width;
        shot.height = header.height;
        const uint32_t* p = reinterpret_cast<const uint32_t*>(static_cast<const char*>(view) + sizeof(header));
        // The mapping has red in the high byte and COLORREF has it in the low one: 0x112233
        // becomes 0x332211.
        for (int i = 0; i < shot.width * shot.height; ++i)
            shot.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
        UnmapViewOfFile(view);
    }
    if (mapping) CloseHandle(mapping);
    return shot;
}

}  // namespace workbench_test
