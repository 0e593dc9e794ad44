// Starts the workbench as a process of its own and drives it as a user would: posted
// mouse and key messages, a look at its status line, screenshots of its window (read
// back from the window's own device context, which holds what the window shows whatever
// lies over it on the screen and whenever the display catches up).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace workbench_test {

// The pixels of a window's client area.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Pixels that differ from another shot of the same size inside the rectangle.
    int Differences(const Screenshot& other, const RECT& area) const;
};

class WorkbenchDriver {
public:
    WorkbenchDriver();
    ~WorkbenchDriver();
    WorkbenchDriver(const WorkbenchDriver&) = delete;
    WorkbenchDriver& operator=(const WorkbenchDriver&) = delete;

    // Empty when the workbench started and showed its window; otherwise what went wrong.
    const std::string& StartError() const { return startError_; }
    HWND Window() const { return window_; }

    // Posts a press and a release at a client point, then waits until both are handled.
    void Click(int x, int y);
    // Posts a press alone (a button that opens a pop-up menu keeps the rest to the menu).
    void Press(int x, int y);
    // Waits until a pop-up menu of the workbench is on the screen (shown) or gone.
    bool WaitForMenu(bool shown);
    // Posts a press, a move with the button held and a release, then waits.
    void Drag(int x0, int y0, int x1, int y1);
    void PostKey(UINT vk);
    void PostChar(wchar_t ch);
    // Keys and characters typed into one of the workbench's windows (the edit of a combo
    // box), as the keyboard sends them to the window with the focus; each waits.
    bool PostKeyTo(int id, UINT vk);
    bool PostCharsTo(int id, const std::string& text);
    // The window that has the keyboard focus in the workbench.
    HWND FocusedWindow() const;
    // The window of that id, or the edit inside it when it is a combo box with one.
    HWND TypingWindow(int id) const;
    // A message sent to one of the workbench's windows (one whose arguments are numbers).
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Waits until the workbench has handled every message posted before and repainted.
    bool Sync(unsigned request = 0);

    std::string StatusText() const;

    // The inspector and the event log, as a user works them: choose the item of a combo or
    // list box (an exact entry, or the first list entry that starts with the text) as a
    // click would, type into an edit, click a button or check box. Each waits until the
    // workbench has handled it; false when the item or window is not there.
    bool Choose(int id, const std::string& item);
    bool Type(int id, const std::string& text);
    bool ClickButton(int id);
    std::string WindowText(int id) const;
    std::vector<std::string> ListItems(int id) const;
    Screenshot Shoot();

private:
    std::string startError_;
    std::wstring eventName_;
    HANDLE event_ = nullptr;
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

}  // namespace workbench_test
