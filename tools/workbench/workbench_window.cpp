/*
 * Runs the emulated host inside a real window: messages become calls on the controls, and what the
 * controls did comes back through the host's log. Mouse, key, focus and idle methods call the
 * plugin under a PluginCall; Settle then turns the log into repaints, event lines and a fresh
 * inspector. Drawing lands on the host's surface, which Paint or ShowSurface copies to the window.
 * While depth_ is above zero a call is still running, perhaps in a menu's message loop, so idle
 * ticks, commands, restarts and redraws hold back. The control pointers kept here are good only as
 * long as the host.
 */
#include "workbench_window.h"

#include <string.h>

#include <algorithm>

#include "classic_version.h"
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
const int kEventLogHeight = 150;
const int kInspectorWidth = 300;
const int kEventLogLines = 400;   // the oldest go beyond this
const UINT_PTR kIdleTimer = 1;
// Close to one host tick, a sixtieth of a second.
const UINT kIdleMilliseconds = 16;

RECT ToRect(const HostRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The right and bottom edges lie outside: a control at 20 that is 80 wide takes x from 20 to 99.
bool Inside(const HostRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The caller owns the font. The negative height asks for characters 11 pixels high, not a cell of
// that height.
HFONT UiFont() {
    return CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
}

// A call into the plugin; counts the depth so that nothing re-enters it from a modal loop.
class PluginCall {
public:
    // A count rather than a flag, because calls nest: when MouseDown moves the focus, the depth
    // goes 1, 2, 1, 0, and only the last step lets idle time and redraws through again.
    explicit PluginCall(int& depth) : depth_(depth) { ++depth_; }
    ~PluginCall() { --depth_; }
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

private:
    int& depth_;
};

}  // namespace

WorkbenchWindow::WorkbenchWindow(const std::wstring& signalName) : signalName_(signalName) {}

// After WM_DESTROY the host is already gone and the reset does nothing. The font waits until here
// because the child windows that use it are destroyed after their parent's WM_DESTROY.
WorkbenchWindow::~WorkbenchWindow() {
    host_.reset();
    if (shot_) CloseHandle(shot_);
    if (statusFont_) DeleteObject(statusFont_);
}

// Windows gives every process that registers this name the same number, which is how a driver
// comes by it. The number is known only at run time, so Handle compares it outside its switch.
UINT WorkbenchWindow::SyncMessage() {
    static const UINT message = RegisterWindowMessageW(kSyncMessageName);
    return message;
}

// Goes from the window to its children, then the host, which needs hwnd_, and signals last, when a
// driver can start. False means that there is no window and no host was started.
bool WorkbenchWindow::Create(int showCommand) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);

    // There is no sizing border or maximise box, so the children are laid out once and the shot
    // mapping can keep its first size.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, kWorkbenchWidth + kInspectorWidth + 16, kWorkbenchHeight + kStatusHeight + kEventLogHeight};
    AdjustWindowRect(&frame, style, FALSE);
    // Proc picks up the last argument at WM_NCCREATE. Until StartHost has made a host, messages
    // get only the default handling.
    hwnd_ = CreateWindowExW(0, kWindowClass, L"ClassicControls " CLASSIC_VERSION_WIDE L" workbench", style, 40, 40, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, wc.hInstance, this);
    if (!hwnd_) return false;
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
    inspector_.Create(hwnd_, kWorkbenchWidth + 8, 8, kInspectorWidth, statusFont_);

    // A real host: real pauses, real keys, real menus.
    const bool themed = tools::VisualStylesActive();
    inspector_.SetThemed(themed);
    StartHost(themed);
    // Shown after StartHost, whose Settle writes the status line too. The problems stay until the
    // next event replaces them.
    std::string problems;
    for (const std::string& e : host_->Errors()) problems += e + "; ";
    if (!problems.empty()) SetWindowTextW(status_, Wide(problems).c_str());

    SetTimer(hwnd_, kIdleTimer, kIdleMilliseconds, nullptr);
    ShowWindow(hwnd_, showCommand);
    // Paints at once, so that the controls are drawn before the driver is signalled.
    UpdateWindow(hwnd_);
    Signal();
    return true;
}

// Expects the lists of controls, names and instances to be empty, since PlaceControls appends to
// them.
void WorkbenchWindow::StartHost(bool themed) {
    harness::HostOptions options;
    options.windowWidth = kWorkbenchWidth;
    options.windowHeight = kWorkbenchHeight;
    options.windowBackground = GetSysColor(COLOR_BTNFACE);
    options.hostWindow = hwnd_;
    options.defaultCaption = "Button";
    host_.reset(new harness::EmulatedHost(options));
    harness::Platform().recordSleeps = false;
    // The look is fixed before the first control is constructed, which opens its theme.
    // The themed look asked for where visual styles are off makes the controls try it.
    harness::Platform().forcedThemeActive = themed ? (tools::VisualStylesActive() ? -1 : 1) : 0;
    // Shows a drawing made outside WM_PAINT at once, since a control busy inside a call may not
    // let a paint message through until it returns.
    host_->surfaceChanged = [this](const HostRect& r) {
        if (!painting_) ShowSurface(ToRect(r));
    };
    // Drawn once for each host: Paint clears and redraws only the controls' bounds, and the labels
    // lie below those.
    DrawLabels();
    PlaceControls();
    inspector_.Attach(host_.get(), controls_, names_);
}

// Drops everything that points into the old host before deleting it. It does nothing while a call
// is in progress, because that call would return into a control that no longer exists.
void WorkbenchWindow::Restart(bool themed) {
    if (depth_ > 0) return;
    inspector_.Detach();
    tracking_ = hover_ = focus_ = nullptr;
    buttonDown_ = false;
    controls_.clear();
    names_.clear();
    instances_.clear();
    pendingRedraw_.clear();
    // The reset in StartHost would construct the new host before deleting the old one; emptying
    // the pointer here makes sure the two never overlap.
    host_.reset();
    log_.ForgetControls();
    StartHost(themed);
    RECT workbench = {0, 0, kWorkbenchWidth, kWorkbenchHeight};
    InvalidateRect(hwnd_, &workbench, FALSE);
    AppendToEventLog({std::string("-- the controls restarted, visual styles ") + (themed ? "on" : "off") + " --"});
}

void WorkbenchWindow::Command(int id, int code) {
    // A notification that arrives during a call, such as one set off by an inspector refresh, is
    // dropped.
    if (depth_ > 0 || !host_) return;
    InspectorPane::Outcome outcome;
    {
        // The scope ends this call before Restart, which refuses to run at a depth above zero, and
        // before Settle, which would skip the inspector.
        PluginCall call(depth_);
        outcome = inspector_.Command(id, code);
    }
    if (outcome == InspectorPane::Outcome::Restart) {
        Restart(inspector_.Themed());
        return;
    }
    if (outcome == InspectorPane::Outcome::Changed && inspector_.Picked()) {
        // The host redraws a control after a store through its row or a method call.
        pendingRedraw_.insert(inspector_.Picked());
        // Both steps are needed: the set makes Paint call Redraw, and the invalid rectangle brings
        // the WM_PAINT.
        RECT r = ToRect(inspector_.Picked()->bounds);
        InvalidateRect(hwnd_, &r, FALSE);
    }
    Settle();
}

void WorkbenchWindow::AppendToEventLog(const std::vector<std::string>& lines) {
    // Idle ticks settle many times a second, mostly with nothing to add; returning here leaves the
    // list's scroll position alone.
    if (lines.empty() || !eventLog_) return;
    SendMessageW(eventLog_, WM_SETREDRAW, FALSE, 0);
    for (const std::string& line : lines) SendMessageW(eventLog_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
    LRESULT count = SendMessageW(eventLog_, LB_GETCOUNT, 0, 0);
    // Trims from the top, where the oldest lines are: 398 lines and 5 new ones make 403, so three
    // go and 400 stay.
    for (; count > kEventLogLines; --count) SendMessageW(eventLog_, LB_DELETESTRING, 0, 0);
    SendMessageW(eventLog_, LB_SETTOPINDEX, count > 0 ? count - 1 : 0, 0);
    SendMessageW(eventLog_, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint what changed meanwhile, so the list is invalidated
    // as a whole.
    InvalidateRect(eventLog_, nullptr, TRUE);
}

// Fills three lists in step, so that one index means the same control, name and instance in each.
// Each call's guard ends with its loop pass, and Settle runs at the depth of the caller.
void WorkbenchWindow::PlaceControls() {
    for (const WorkbenchItem& item : WorkbenchItems()) {
        PluginCall call(depth_);
        harness::PlacedControl& control = host_->Place(item.className, item.bounds);
        const ControlDefinition& d = control.Definition();
        // A class still without its drawing has no rows either: leave it as placed.
        if (item.setup && d.behaviour && d.behaviour->redraw) item.setup(*host_, control);
        controls_.push_back(&control);
        names_.push_back(item.name);
        instances_.push_back(control.Instance());
        pendingRedraw_.insert(&control);
    }
    Settle();
}

void WorkbenchWindow::DrawLabels() {
    HDC dc = host_->WindowSurface().Dc();
    gdi::Font font(UiFont());
    // Declared after the font and so destroyed first, which takes the font out of the device
    // context before it is deleted.
    gdi::Selection selection(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    for (const WorkbenchItem& item : WorkbenchItems()) {
        // The label starts 3 pixels under the control and is 117 wide, 8 short of the next column.
        // For ToggleButton, at 145 with its bottom at 44, that is 145 to 262 across and 47 to 61
        // down.
        RECT r = {item.bounds.left, item.bounds.bottom + 3, item.bounds.left + kColumn - 8, item.bounds.bottom + 17};
        std::wstring text = Wide(item.name);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    GdiFlush();
}

// Searches from the last placed to the first, so where bounds overlap the control drawn on top
// wins. Null when the point is on none.
harness::PlacedControl* WorkbenchWindow::ControlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (Inside((*it)->bounds, x, y)) return *it;
    return nullptr;
}

void WorkbenchWindow::MouseDown(int x, int y) {
    lastMouse_ = {x, y};
    buttonDown_ = true;
    SetFocus(hwnd_);  // the keys go to the controls again, not to the inspector
    // Capture keeps drags and the release coming when the pointer leaves the window. It is taken
    // before the control is called, so that its loss during the call can be noticed below.
    SetCapture(hwnd_);
    harness::PlacedControl* target = ControlAt(x, y);
    if (!target) return;
    if (target != inspector_.Picked()) {
        PluginCall call(depth_);
        inspector_.Pick(target);
    }
    bool tracks = false;
    {
        PluginCall call(depth_);
        if (target->AcceptFocus()) MoveFocus(target);
        tracks = target->MouseDown(x, y, 0);
    }
    // A control that answers true gets the drags and the mouse up of this press. A press
    // whose capture was taken away meanwhile (a pop-up menu ran) is over already.
    tracking_ = tracks ? target : nullptr;
    // A WM_CAPTURECHANGED during the call was ignored, since depth_ was above zero, so the loss is
    // caught up here. Left set, the flag would make later moves count as drags and stop hovering.
    if (GetCapture() != hwnd_) buttonDown_ = false;
    Settle();
}

void WorkbenchWindow::MouseMove(int x, int y) {
    lastMouse_ = {x, y};
    // While the button is held, hover_ stays as it was and only the tracking control hears of
    // moves.
    if (buttonDown_) {
        if (tracking_) {
            PluginCall call(depth_);
            tracking_->MouseDrag(x, y);
        }
        Settle();
        return;
    }
    // Windows sends WM_MOUSELEAVE once per request, so it is asked for again at each move.
    TRACKMOUSEEVENT leave = {sizeof(leave), TME_LEAVE, hwnd_, 0};
    TrackMouseEvent(&leave);
    harness::PlacedControl* under = ControlAt(x, y);
    {
        PluginCall call(depth_);
        if (under != hover_) {
            // The old control hears of the exit before the new one hears of the entry, and then
            // gets the move as well.
            if (hover_) hover_->MouseExit();
            hover_ = under;
            if (hover_) hover_->MouseEnter();
        }
        if (hover_) hover_->MouseMove(x, y);
    }
    Settle();
}

void WorkbenchWindow::MouseUp(int x, int y) {
    lastMouse_ = {x, y};
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; with the flag still
    // set, that message would end the press a second time.
    buttonDown_ = false;
    if (tracking_) {
        harness::PlacedControl* target = tracking_;
        // Forgotten before the call, so nothing that runs during it can send the control another
        // drag.
        tracking_ = nullptr;
        PluginCall call(depth_);
        target->MouseUp(x, y);
    }
    if (GetCapture() == hwnd_) ReleaseCapture();
    Settle();
}

void WorkbenchWindow::MouseLeft() {
    if (!hover_ || buttonDown_) return;
    {
        PluginCall call(depth_);
        hover_->MouseExit();
    }
    hover_ = nullptr;
    Settle();
}

// Null takes the focus away altogether. The loss is told before the gain, and settling is left to
// the caller.
void WorkbenchWindow::MoveFocus(harness::PlacedControl* next) {
    if (next == focus_) return;
    PluginCall call(depth_);
    if (focus_) focus_->LostFocus();
    focus_ = next;
    if (focus_) focus_->GainedFocus();
}

// Asks the controls afresh on each press, because a store in the inspector can change whether they
// accept focus.
void WorkbenchWindow::Tab(bool backwards) {
    std::vector<harness::PlacedControl*> order;
    {
        PluginCall call(depth_);
        for (harness::PlacedControl* c : controls_)
            if (c->AcceptFocus()) order.push_back(c);
    }
    if (order.empty()) return;
    auto at = std::find(order.begin(), order.end(), focus_);
    size_t index;
    // With no focus, or on a control that no longer accepts it, Tab starts at the first and
    // Shift+Tab at the last. Otherwise it steps and wraps: among five, backwards from 0 is (0 + 4)
    // % 5 = 4, and forwards from 4 is 5 % 5 = 0.
    if (at == order.end()) index = backwards ? order.size() - 1 : 0;
    else index = (at - order.begin() + (backwards ? order.size() - 1 : 1)) % order.size();
    MoveFocus(order[index]);
    Settle();
}

void WorkbenchWindow::Key(int charCode, int keyCode) {
    if (focus_) {
        PluginCall call(depth_);
        focus_->KeyDown(charCode, keyCode, 0);
    }
    Settle();
}

// The first control in placing order wins when two share a letter. The caller settles after a true
// result, when the call's guard is gone.
bool WorkbenchWindow::Accelerator(int key) {
    for (harness::PlacedControl* c : controls_) {
        auto it = log_.Accelerators().find(c->Instance());
        if (it == log_.Accelerators().end() || it->second != key) continue;
        // The host hands an accelerator to its control as a mouse down at its centre; the
        // control sees Alt and the letter held and acts without tracking.
        PluginCall call(depth_);
        c->MouseDown((c->bounds.left + c->bounds.right) / 2, (c->bounds.top + c->bounds.bottom) / 2, 0);
        return true;
    }
    return false;
}

void WorkbenchWindow::IdleTick() {
    if (depth_ > 0) return;
    // Converts milliseconds to sixtieths of a second: 10000 becomes 600. The product is 64 bits
    // wide because in 32 it would overflow after about 20 hours of uptime.
    host_->ticks = static_cast<int32_t>(static_cast<unsigned long long>(GetTickCount()) * 60 / 1000);
    {
        PluginCall call(depth_);
        for (harness::PlacedControl* c : controls_) c->Idle();
        // While the button is held, the host keeps calling mouse drag (auto-repeat needs it).
        if (tracking_ && buttonDown_) tracking_->MouseDrag(lastMouse_.x, lastMouse_.y);
    }
    Settle();
}

// Moves what the host logged since the last time to where it shows: invalidated controls to the
// redraw set, events to the list and the status line. It also runs at a depth above zero, from an
// open menu, and then leaves the inspector alone.
void WorkbenchWindow::Settle() {
    log_.Take(*host_, names_, instances_);
    for (ControlInstance instance : log_.TakeInvalidated()) {
        harness::PlacedControl* control = host_->ControlOf(instance);
        if (!control) continue;
        pendingRedraw_.insert(control);
        RECT r = ToRect(control->bounds);
        InvalidateRect(hwnd_, &r, FALSE);
    }
    AppendToEventLog(log_.TakeStamped());
    // shownEvents_ starts at -1, so the first pass writes the status line even with no events.
    if (log_.EventCount() != shownEvents_) {
        shownEvents_ = log_.EventCount();
        SetWindowTextW(status_, Wide(log_.Line()).c_str());
        // What the events changed shows in the inspector, unless a menu is still open.
        if (depth_ == 0) {
            // The refresh reads properties through the plugin, so it counts as a call and keeps
            // idle ticks out.
            PluginCall call(depth_);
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
    // A repaint that arrives inside a pop-up menu's loop shows the surface as it is.
    if (depth_ == 0 && !pendingRedraw_.empty()) {
        painting_ = true;
        HDC surface = host_->WindowSurface().Dc();
        gdi::Brush background = gdi::SolidBrush(host_->Options().windowBackground);
        std::set<harness::PlacedControl*> pending;
        // Emptied before the redraws, so a control queued from here on waits for the next paint
        // and is not lost.
        pending.swap(pendingRedraw_);
        PluginCall call(depth_);
        // Goes through the list and not the set, whose order is that of addresses, so that
        // controls placed later are drawn over earlier ones.
        for (harness::PlacedControl* c : controls_) {
            if (!pending.count(c)) continue;
            RECT r = ToRect(c->bounds);
            FillRect(surface, &r, background.Get());
            c->Redraw();
        }
        painting_ = false;
    }
    HDC surface = host_->WindowSurface().Dc();
    GdiFlush();
    // The controls' area from the host's surface; the face colour around it, behind the
    // status line, the event log and the inspector.
    RECT client;
    GetClientRect(hwnd_, &client);
    // These two and the controls' area tile the client area without overlap. All of it must be
    // covered here, because WM_ERASEBKGND paints nothing.
    const RECT below = {0, kWorkbenchHeight, kWorkbenchWidth, client.bottom}, beside = {kWorkbenchWidth, 0, client.right, client.bottom};
    gdi::Brush face = gdi::SolidBrush(GetSysColor(COLOR_BTNFACE));
    for (const RECT& r : {below, beside}) {
        RECT part;
        if (IntersectRect(&part, &r, &ps.rcPaint)) FillRect(dc, &part, face.Get());
    }
    // Cuts the painted part down to the controls' area: 500 to 600 across and 0 to 300 down leaves
    // 30 by 250 pixels to copy.
    const int right = std::min<int>(ps.rcPaint.right, kWorkbenchWidth), bottom = std::min<int>(ps.rcPaint.bottom, kWorkbenchHeight);
    if (right > ps.rcPaint.left && bottom > ps.rcPaint.top)
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, right - ps.rcPaint.left, bottom - ps.rcPaint.top, surface,
               ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    EndPaint(hwnd_, &ps);
    // Collects what the redraws logged, after EndPaint, so that new invalid rectangles lead to
    // another WM_PAINT.
    if (depth_ == 0) Settle();
}

// Copies without shifting, because the surface and the client area share their origin.
void WorkbenchWindow::ShowSurface(const RECT& rect) {
    HDC dc = GetDC(hwnd_);
    GdiFlush();
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, host_->WindowSurface().Dc(),
           rect.left, rect.top, SRCCOPY);
    ReleaseDC(hwnd_, dc);
}

void WorkbenchWindow::Signal() {
    if (signalName_.empty()) return;
    // Opens the event and never creates it: the driver must have made it first, or nothing
    // happens.
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, signalName_.c_str());
    if (!event) return;
    SetEvent(event);
    CloseHandle(event);
}

void WorkbenchWindow::Shoot() {
    if (signalName_.empty()) return;
    RECT client;
    GetClientRect(hwnd_, &client);
    const ShotHeader header = {client.right, client.bottom};
    // A client area of 846 by 456 takes 8 + 846 * 456 * 4 = 1543112 bytes.
    const DWORD size = sizeof(header) + static_cast<DWORD>(header.width) * header.height * 4;
    if (!shot_)
        shot_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                   (signalName_ + kShotSuffix).c_str());
    void* view = shot_ ? MapViewOfFile(shot_, FILE_MAP_WRITE, 0, 0, size) : nullptr;
    if (!view) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = header.width;
    // A negative height makes the rows top-down, the order the driver expects.
    info.bmiHeader.biHeight = -header.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC window = GetDC(hwnd_);
    HDC memory = CreateCompatibleDC(window);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, header.width, header.height, window, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; the flush completes it before the bits are read
    // directly.
    GdiFlush();
    memcpy(view, &header, sizeof(header));
    memcpy(static_cast<char*>(view) + sizeof(header), bits, size - sizeof(header));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd_, window);
    // Only the view goes. shot_ stays open, which keeps the mapping and its name alive for the
    // driver to read after the signal.
    UnmapViewOfFile(view);
}

LRESULT CALLBACK WorkbenchWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<WorkbenchWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // There is no host before StartHost and none after WM_DESTROY; Handle's methods use it
    // unchecked.
    if (!self || !self->host_) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT WorkbenchWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Read as signed, because under capture the pointer can be left of or above the window: 0xFFFB
    // is -5, not 65531.
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN: MouseDown(x, y); return 0;
        case WM_MOUSEMOVE: MouseMove(x, y); return 0;
        case WM_LBUTTONUP: MouseUp(x, y); return 0;
        case WM_MOUSELEAVE: MouseLeft(); return 0;
        case WM_CAPTURECHANGED:
            // Another window took the capture, so the press ends at the last known point. During a
            // call this is left to MouseDown.
            if (reinterpret_cast<HWND>(lParam) != hwnd_ && buttonDown_ && depth_ == 0) MouseUp(lastMouse_.x, lastMouse_.y);
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_TAB: Tab(GetKeyState(VK_SHIFT) < 0); return 0;
                // The host's character codes of the arrow keys.
                case VK_LEFT: Key(28, static_cast<int>(wParam)); return 0;
                case VK_RIGHT: Key(29, static_cast<int>(wParam)); return 0;
                case VK_UP: Key(30, static_cast<int>(wParam)); return 0;
                case VK_DOWN: Key(31, static_cast<int>(wParam)); return 0;
            }
            // WM_CHAR brings only the character, so the key code is kept for it. The arrow keys
            // produce no WM_CHAR and were sent above.
            lastKeyCode_ = static_cast<int>(wParam);
            return 0;
        case WM_CHAR:
            if (wParam != '\t') Key(static_cast<int>(wParam), lastKeyCode_);
            return 0;
        case WM_SYSKEYDOWN:
            // Bit 29 says that Alt is held. Keys that match no accelerator go on to the default
            // handling, which keeps combinations such as Alt+F4 working.
            if ((lParam & (1 << 29)) && wParam >= 'A' && wParam <= 'Z' && Accelerator(static_cast<int>(wParam))) {
                Settle();
                return 0;
            }
            break;
        case WM_SYSCHAR:
            // Swallowed for the letters of accelerators, which WM_SYSKEYDOWN has handled.
            for (const auto& a : log_.Accelerators())
                if (wParam < 128 && a.second == toupper(static_cast<int>(wParam))) return 0;
            break;
        case WM_ENTERIDLE:
            // A pop-up menu waits inside a mouse down: show what happened before it opened.
            Settle();
            return 0;
        case WM_COMMAND:
            // The status line and the event log have lower ids, so their notifications stop here.
            if (LOWORD(wParam) >= kPickId) Command(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_TIMER:
            if (wParam == kIdleTimer) IdleTick();
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd_, kIdleTimer);
            // The inspector and the list let go of the controls before the host is deleted.
            inspector_.Detach();
            controls_.clear();
            host_.reset();
            PostQuitMessage(0);
            return 0;
    }
    if (message == SyncMessage()) {
        // The order matters to the driver: settling marks what must be repainted, UpdateWindow
        // paints it now, the shot copies the result, and only then does the signal say it is done.
        Settle();
        UpdateWindow(hwnd_);
        if (wParam == kShootRequest) Shoot();
        Signal();
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace workbench
