// The workbench window: a real top-level window that is the emulated host's window. It
// routes mouse, keyboard, focus and idle time to the placed controls as the host does,
// repaints invalidated controls through their redraw slot, shows the window surface on
// WM_PAINT (and drawings made during tracking at once), keeps a status line of the
// latest events and a scrolling log of the last few hundred with their times, and has an
// inspector pane beside the controls.
#pragma once

#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "inspector_pane.h"
#include "log_reader.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace workbench {

class WorkbenchWindow {
public:
    // `signalName`: a named event set once the workbench is shown and after each sync message.
    explicit WorkbenchWindow(const std::wstring& signalName);
    ~WorkbenchWindow();
    WorkbenchWindow(const WorkbenchWindow&) = delete;
    WorkbenchWindow& operator=(const WorkbenchWindow&) = delete;

    bool Create(int showCommand);
    HWND Handle() const { return hwnd_; }

    // The message a driver posts after its input to learn (through the named event) that
    // everything before it has been handled.
    static UINT SyncMessage();

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // A fresh host with every control placed, in the classic or the themed look.
    void StartHost(bool themed);
    void Restart(bool themed);
    void PlaceControls();
    void Command(int id, int code);
    void AppendToEventLog(const std::vector<std::string>& lines);
    void DrawLabels();
    harness::PlacedControl* ControlAt(int x, int y) const;
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void MouseLeft();
    void MoveFocus(harness::PlacedControl* next);
    void Tab(bool backwards);
    void Key(int charCode, int keyCode);
    bool Accelerator(int key);
    void IdleTick();
    void Paint();
    // After every call into the plugin: invalidated controls to repaint, events to show.
    void Settle();
    void ShowSurface(const RECT& rect);
    void Signal();
    // Copies the client area as the window shows it into the shot file mapping.
    void Shoot();

    std::wstring signalName_;
    HWND hwnd_ = nullptr;
    HWND status_ = nullptr;
    HWND eventLog_ = nullptr;
    InspectorPane inspector_;
    std::unique_ptr<harness::EmulatedHost> host_;
    std::vector<harness::PlacedControl*> controls_;
    std::vector<std::string> names_;
    std::vector<ControlInstance> instances_;
    std::set<harness::PlacedControl*> pendingRedraw_;
    HFONT statusFont_ = nullptr;
    LogReader log_{6};
    long shownEvents_ = -1;
    harness::PlacedControl* tracking_ = nullptr;  // mouse down answered true: drags and up go here
    harness::PlacedControl* hover_ = nullptr;
    harness::PlacedControl* focus_ = nullptr;
    bool buttonDown_ = false;
    bool painting_ = false;  // redraws of WM_PAINT are shown by its own blit
    POINT lastMouse_ = {0, 0};
    int lastKeyCode_ = 0;
    HANDLE shot_ = nullptr;
    int depth_ = 0;  // calls into the plugin in progress (a pop-up menu runs inside one)
};

}  // namespace workbench
