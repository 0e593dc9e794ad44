// The workbench window: a real top-level window that is the emulated host's window. It
// hands its input to the placed controls (input_dispatch.h), repaints invalidated
// controls through their redraw slot, shows the window surface on WM_PAINT (and drawings
// made during tracking at once), keeps a status line of the latest events and a
// scrolling log of the last few hundred with their times, has an inspector pane beside
// the controls, and answers a driver (driver_link.h).
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "control_host.h"
#include "driver_link.h"
#include "input_dispatch.h"
#include "inspector_pane.h"
#include "log_reader.h"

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

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // A fresh host with every control placed, in the classic or the themed look.
    void StartHost(bool themed);
    void Restart(bool themed);
    void Command(int id, int code);
    void AppendToEventLog(const std::vector<std::string>& lines);
    void Paint();
    // After every call into the plugin: invalidated controls to repaint, events to show.
    void Settle();
    void ShowSurface(const RECT& rect);

    DriverLink driver_;
    HWND hwnd_ = nullptr;
    HWND status_ = nullptr;
    HWND eventLog_ = nullptr;
    InspectorPane inspector_;
    ControlHost controls_;
    LogReader log_{6};
    InputDispatch input_;
    std::set<harness::PlacedControl*> pendingRedraw_;
    HFONT statusFont_ = nullptr;
    long shownEvents_ = -1;
    bool painting_ = false;  // redraws of WM_PAINT are shown by its own blit
};

}  // namespace workbench
