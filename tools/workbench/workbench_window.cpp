/*
 * Runs the workbench's main window, which hosts the controls, shows their drawing, and keeps the
 * status line, event log and inspector in step with them. Controls draw on the host's surface, and
 * the window copies from it, either in Paint or at once through ShowSurface. Messages go through
 * Proc to Handle, which passes input on to input_; Settle collects what the controls did, marks
 * those to redraw and updates the texts. pendingRedraw_ carries controls from StartHost, Command
 * and Settle to the next Paint. InCall holds back steps that must not run while a call into a
 * control is still open.
 */
#include "workbench_window.h"

#include <algorithm>

#include "classic_version.h"
#include "workbench_fonts.h"
#include "workbench_layout.h"
#include "workbench_protocol.h"
#include "harness/platform_hooks.h"
#include "support/gdi_guards.h"
#include "tools/common/visual_styles.h"
#include "tools/common/wide_text.h"

namespace workbench {
namespace {

using tools::Wide;

const int kStatusHeight = 56;     // three lines of events, none cut
const int kEventLogHeight = 200;
const int kInspectorWidth = 300;
const int kEventLogLines = 400;   // the oldest go beyond this
const UINT_PTR kIdleTimer = 1;
const UINT kIdleMilliseconds = 16;

RECT ToRect(const HostRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

WorkbenchWindow::WorkbenchWindow(const std::wstring& signalName)
    : driver_(signalName), input_(controls_, inspector_, log_, [this] { Settle(); }) {}

WorkbenchWindow::~WorkbenchWindow() {
    controls_.Stop();
    // Waits for the destructor because the child windows still use the font during WM_DESTROY,
    // which reaches the parent before they are destroyed.
    if (statusFont_) DeleteObject(statusFont_);
}

bool WorkbenchWindow::Create(int showCommand) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, kWorkbenchWidth + kInspectorWidth + 16, kWorkbenchHeight + kStatusHeight + kEventLogHeight};
    // Grows the wanted client area, 846 by 506 pixels, by the caption and borders; left and top
    // become negative, hence the subtractions below.
    AdjustWindowRect(&frame, style, FALSE);
    // Passing this lets Proc find the object at WM_NCCREATE. hwnd_ is not yet assigned while this
    // call runs, so messages sent meanwhile must not reach Handle; Proc sees to that by testing
    // Running.
    hwnd_ = CreateWindowExW(0, kWindowClass, L"ClassicControls " CLASSIC_VERSION_WIDE L" workbench", style, 40, 40, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, wc.hInstance, this);
    if (!hwnd_) return false;
    input_.SetWindow(hwnd_);
    statusFont_ = UiFont();
    status_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 6, kWorkbenchHeight + 4,
                              kWorkbenchWidth - 12, kStatusHeight - 8, hwnd_, reinterpret_cast<HMENU>(kStatusId),
                              wc.hInstance, nullptr);
    SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont_), FALSE);
    eventLog_ = CreateWindowExW(0, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL,
                                6, kWorkbenchHeight + kStatusHeight, kWorkbenchWidth - 12, kEventLogHeight - 6, hwnd_,
                                reinterpret_cast<HMENU>(kEventLogId), wc.hInstance, nullptr);
    SendMessageW(eventLog_, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont_), FALSE);
    inspector_.Create(hwnd_, kWorkbenchWidth + 8, 8, kInspectorWidth, kWorkbenchHeight + kStatusHeight + kEventLogHeight - 14,
                      statusFont_);

    // A real host: real pauses, real keys, real menus.
    const bool themed = tools::VisualStylesActive();
    inspector_.SetThemed(themed);
    StartHost(themed);
    std::string problems;
    for (const std::string& e : controls_.Host().Errors()) problems += e + "; ";
    if (!problems.empty()) SetWindowTextW(status_, Wide(problems).c_str());

    SetTimer(hwnd_, kIdleTimer, kIdleMilliseconds, nullptr);
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
    // Comes after UpdateWindow, which paints before it returns, so a waiting driver finds the
    // window drawn.
    driver_.Signal();
    return true;
}

void WorkbenchWindow::StartHost(bool themed) {
    controls_.Start(hwnd_, themed, [this](const HostRect& r) {
        // Shows a control's drawing right away, without waiting for WM_PAINT. While Paint redraws
        // controls this holds back, as Paint copies the area itself at the end.
        if (!painting_) ShowSurface(ToRect(r));
    });
    for (harness::PlacedControl* c : controls_.Controls()) pendingRedraw_.insert(c);
    Settle();
    inspector_.Attach(&controls_.Host(), controls_.Controls(), controls_.Names());
}

void WorkbenchWindow::Restart(bool themed) {
    if (controls_.InCall()) return;
    // The inspector, input_ and pendingRedraw_ refer to the present controls, so they let go
    // before Stop ends them.
    inspector_.Detach();
    input_.Forget();
    pendingRedraw_.clear();
    controls_.Stop();
    log_.ForgetControls();
    StartHost(themed);
    RECT workbench = {0, 0, kWorkbenchWidth, kWorkbenchHeight};
    InvalidateRect(hwnd_, &workbench, FALSE);
    AppendToEventLog({std::string("-- the controls restarted, visual styles ") + (themed ? "on" : "off") + " --"});
}

void WorkbenchWindow::Command(int id, int code) {
    if (controls_.InCall() || !controls_.Running()) return;
    InspectorPane::Outcome outcome;
    {
        // The inner block ends this Call before Restart, which returns at once while InCall is
        // true.
        ControlHost::Call call(controls_);
        outcome = inspector_.Command(id, code);
    }
    if (outcome == InspectorPane::Outcome::Restart) {
        Restart(inspector_.Themed());
        return;
    }
    if (outcome == InspectorPane::Outcome::Changed && inspector_.Picked()) {
        // The host redraws a control after a store through its row or a method call.
        pendingRedraw_.insert(inspector_.Picked());
        RECT r = ToRect(inspector_.Picked()->bounds);
        InvalidateRect(hwnd_, &r, FALSE);
    }
    Settle();
}

void WorkbenchWindow::AppendToEventLog(const std::vector<std::string>& lines) {
    if (lines.empty() || !eventLog_) return;
    SendMessageW(eventLog_, WM_SETREDRAW, FALSE, 0);
    for (const std::string& line : lines) SendMessageW(eventLog_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
    LRESULT count = SendMessageW(eventLog_, LB_GETCOUNT, 0, 0);
    // Deletes from the top: of 403 lines the first three go and 400 stay. Drawing is off
    // meanwhile, so the list repaints once at the end.
    for (; count > kEventLogLines; --count) SendMessageW(eventLog_, LB_DELETESTRING, 0, 0);
    SendMessageW(eventLog_, LB_SETTOPINDEX, count > 0 ? count - 1 : 0, 0);
    SendMessageW(eventLog_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(eventLog_, nullptr, TRUE);
}

void WorkbenchWindow::Settle() {
    log_.Take(controls_.Host(), controls_.Names(), controls_.Instances());
    for (ControlInstance instance : log_.TakeInvalidated()) {
        harness::PlacedControl* control = controls_.Host().ControlOf(instance);
        if (!control) continue;
        pendingRedraw_.insert(control);
        RECT r = ToRect(control->bounds);
        InvalidateRect(hwnd_, &r, FALSE);
    }
    AppendToEventLog(log_.TakeStamped());
    // Settle runs often, so the status line and the inspector are touched only when the event
    // count has moved.
    if (log_.EventCount() != shownEvents_) {
        shownEvents_ = log_.EventCount();
        SetWindowTextW(status_, Wide(log_.Line()).c_str());
        // What the events changed shows in the inspector, unless a menu is still open.
        if (!controls_.InCall()) {
            ControlHost::Call call(controls_);
            inspector_.Refresh();
        }
    }
    // The workbench runs for long: keep the hooks' records from growing without end.
    harness::PlatformState& platform = harness::Platform();
    platform.themeCalls.clear();
    platform.menus.clear();
    platform.sleeps.clear();
    platform.keyStateQueries.clear();
    platform.debugOutput.clear();
}

void WorkbenchWindow::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    harness::EmulatedHost& host = controls_.Host();
    // A repaint that arrives inside a pop-up menu's loop shows the surface as it is.
    if (!controls_.InCall() && !pendingRedraw_.empty()) {
        painting_ = true;
        HDC surface = host.WindowSurface().Dc();
        gdi::Brush background = gdi::SolidBrush(host.Options().windowBackground);
        std::set<harness::PlacedControl*> pending;
        // Taken out first, so a control marked again during this loop lands in the emptied set and
        // waits for the next paint.
        pending.swap(pendingRedraw_);
        ControlHost::Call call(controls_);
        // Walks the host's list because the set is ordered by address, which could make the
        // drawing order differ from run to run.
        for (harness::PlacedControl* c : controls_.Controls()) {
            if (!pending.count(c)) continue;
            RECT r = ToRect(c->bounds);
            FillRect(surface, &r, background.Get());
            c->Redraw();
        }
        painting_ = false;
    }
    HDC surface = host.WindowSurface().Dc();
    GdiFlush();
    // The controls' area from the host's surface; the face colour around it, behind the
    // status line, the event log and the inspector.
    RECT client;
    GetClientRect(hwnd_, &client);
    // The client area without the controls' part, as two strips that do not overlap: in a client
    // of 846 by 506, 530 by 256 below and 316 by 506 beside. Handle answers WM_ERASEBKGND with 1,
    // so this fill is what paints them.
    const RECT below = {0, kWorkbenchHeight, kWorkbenchWidth, client.bottom}, beside = {kWorkbenchWidth, 0, client.right, client.bottom};
    gdi::Brush face = gdi::SolidBrush(GetSysColor(COLOR_BTNFACE));
    for (const RECT& r : {below, beside}) {
        RECT part;
        if (IntersectRect(&part, &r, &ps.rcPaint)) FillRect(dc, &part, face.Get());
    }
    // Clips the copy to the controls' area: a paint rectangle from x 500 to 600 copies only 30
    // pixels across, and one wholly to the right or below copies nothing.
    const int right = std::min<int>(ps.rcPaint.right, kWorkbenchWidth), bottom = std::min<int>(ps.rcPaint.bottom, kWorkbenchHeight);
    if (right > ps.rcPaint.left && bottom > ps.rcPaint.top)
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, right - ps.rcPaint.left, bottom - ps.rcPaint.top, surface,
               ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    EndPaint(hwnd_, &ps);
    // Follows EndPaint, so that areas Settle invalidates bring a new WM_PAINT.
    if (!controls_.InCall()) Settle();
}

void WorkbenchWindow::ShowSurface(const RECT& rect) {
    HDC dc = GetDC(hwnd_);
    GdiFlush();
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, controls_.Host().WindowSurface().Dc(),
           rect.left, rect.top, SRCCOPY);
    ReleaseDC(hwnd_, dc);
}

LRESULT CALLBACK WorkbenchWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<WorkbenchWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // self is null for messages that arrive before WM_NCCREATE. Handle works with a running host,
    // so until StartHost has run messages take the default path.
    if (!self || !self->controls_.Running()) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT WorkbenchWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast to short keeps the sign: with the mouse captured, a point left of the window can
    // arrive as 0xFFFB and must read as -5.
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN: input_.MouseDown(x, y); return 0;
        case WM_MOUSEMOVE: input_.MouseMove(x, y); return 0;
        case WM_LBUTTONUP: input_.MouseUp(x, y); return 0;
        case WM_MOUSELEAVE: input_.MouseLeft(); return 0;
        case WM_CAPTURECHANGED: input_.CaptureLost(reinterpret_cast<HWND>(lParam)); return 0;
        case WM_KEYDOWN: input_.KeyDown(wParam); return 0;
        case WM_CHAR: input_.Character(wParam); return 0;
        case WM_SYSKEYDOWN:
            // Keys input_ does not take go on to DefWindowProcW, which handles Alt+F4 and the
            // system menu.
            if (input_.SystemKeyDown(wParam, lParam)) return 0;
            break;
        case WM_SYSCHAR:
            if (input_.SystemCharacter(wParam)) return 0;
            break;
        case WM_ENTERIDLE:
            // A pop-up menu waits inside a mouse down: show what happened before it opened.
            Settle();
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) >= kPickId) Command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_TIMER:
            if (wParam == kIdleTimer) input_.IdleTick();
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd_, kIdleTimer);
            // The same order as in Restart: what refers to the controls lets go before Stop.
            inspector_.Detach();
            input_.Forget();
            controls_.Stop();
            PostQuitMessage(0);
            return 0;
    }
    // Tested outside the switch because the number comes from a call, not a constant. The driver
    // depends on the order: events are collected, the window painted, the picture taken if asked
    // for, and only then the signal set.
    if (message == DriverLink::SyncMessage()) {
        Settle();
        UpdateWindow(hwnd_);
        if (wParam == kShootRequest) driver_.Shoot(hwnd_);
        driver_.Signal();
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace workbench
