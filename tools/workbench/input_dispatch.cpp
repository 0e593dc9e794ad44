#include "input_dispatch.h"

#include <ctype.h>

#include <algorithm>
#include <vector>

#include "host/host_values.h"

namespace workbench {
namespace {

// The host's character codes of the arrow keys; up and down are the ones the controls know.
const int kLeftArrowCharacter = 28;
const int kRightArrowCharacter = 29;
const int kUpArrowCharacter = host::kUpArrowKey;
const int kDownArrowCharacter = host::kDownArrowKey;

// WM_SYSKEYDOWN's flags: bit 29 is set while Alt is held.
const LPARAM kAltHeld = LPARAM(1) << 29;

}  // namespace

void InputDispatch::Forget() {
    tracking_ = hover_ = focus_ = nullptr;
    buttonDown_ = false;
}

void InputDispatch::MouseDown(int x, int y) {
    lastMouse_ = {x, y};
    buttonDown_ = true;
    SetFocus(window_);  // the keys go to the controls again, not to the inspector
    SetCapture(window_);
    harness::PlacedControl* target = controls_.ControlAt(x, y);
    if (!target) return;
    if (target != inspector_.Picked()) {
        ControlHost::Call call(controls_);
        inspector_.Pick(target);
    }
    bool tracks = false;
    {
        ControlHost::Call call(controls_);
        if (target->AcceptFocus()) MoveFocus(target);
        tracks = target->MouseDown(x, y, 0);
    }
    // A control that answers true gets the drags and the mouse up of this press. A press
    // whose capture was taken away meanwhile (a pop-up menu ran) is over already.
    tracking_ = tracks ? target : nullptr;
    if (GetCapture() != window_) buttonDown_ = false;
    settle_();
}

void InputDispatch::MouseMove(int x, int y) {
    lastMouse_ = {x, y};
    if (buttonDown_) {
        if (tracking_) {
            ControlHost::Call call(controls_);
            tracking_->MouseDrag(x, y);
        }
        settle_();
        return;
    }
    TRACKMOUSEEVENT leave = {sizeof(leave), TME_LEAVE, window_, 0};
    TrackMouseEvent(&leave);
    harness::PlacedControl* under = controls_.ControlAt(x, y);
    {
        ControlHost::Call call(controls_);
        if (under != hover_) {
            if (hover_) hover_->MouseExit();
            hover_ = under;
            if (hover_) hover_->MouseEnter();
        }
        if (hover_) hover_->MouseMove(x, y);
    }
    settle_();
}

void InputDispatch::MouseUp(int x, int y) {
    lastMouse_ = {x, y};
    buttonDown_ = false;
    if (tracking_) {
        harness::PlacedControl* target = tracking_;
        tracking_ = nullptr;
        ControlHost::Call call(controls_);
        target->MouseUp(x, y);
    }
    if (GetCapture() == window_) ReleaseCapture();
    settle_();
}

void InputDispatch::MouseLeft() {
    if (!hover_ || buttonDown_) return;
    {
        ControlHost::Call call(controls_);
        hover_->MouseExit();
    }
    hover_ = nullptr;
    settle_();
}

void InputDispatch::CaptureLost(HWND newOwner) {
    if (newOwner != window_ && buttonDown_ && !controls_.InCall()) MouseUp(lastMouse_.x, lastMouse_.y);
}

void InputDispatch::MoveFocus(harness::PlacedControl* next) {
    if (next == focus_) return;
    ControlHost::Call call(controls_);
    if (focus_) focus_->LostFocus();
    focus_ = next;
    if (focus_) focus_->GainedFocus();
}

void InputDispatch::Tab(bool backwards) {
    std::vector<harness::PlacedControl*> order;
    {
        ControlHost::Call call(controls_);
        for (harness::PlacedControl* c : controls_.Controls())
            if (c->AcceptFocus()) order.push_back(c);
    }
    if (order.empty()) return;
    auto at = std::find(order.begin(), order.end(), focus_);
    size_t index;
    if (at == order.end()) index = backwards ? order.size() - 1 : 0;
    else index = (at - order.begin() + (backwards ? order.size() - 1 : 1)) % order.size();
    MoveFocus(order[index]);
    settle_();
}

void InputDispatch::Key(int charCode, int keyCode) {
    if (focus_) {
        ControlHost::Call call(controls_);
        focus_->KeyDown(charCode, keyCode, 0);
    }
    settle_();
}

bool InputDispatch::KeyDown(WPARAM virtualKey) {
    const int keyCode = static_cast<int>(virtualKey);
    switch (virtualKey) {
        case VK_TAB: Tab(GetKeyState(VK_SHIFT) < 0); return true;
        // The arrow keys make no WM_CHAR: they are sent with the host's character codes here.
        case VK_LEFT: Key(kLeftArrowCharacter, keyCode); return true;
        case VK_RIGHT: Key(kRightArrowCharacter, keyCode); return true;
        case VK_UP: Key(kUpArrowCharacter, keyCode); return true;
        case VK_DOWN: Key(kDownArrowCharacter, keyCode); return true;
    }
    // The character follows in WM_CHAR, which sends it with this key code.
    lastKeyCode_ = keyCode;
    return true;
}

bool InputDispatch::Character(WPARAM character) {
    if (character != '\t') Key(static_cast<int>(character), lastKeyCode_);
    return true;
}

bool InputDispatch::Accelerator(int key) {
    for (harness::PlacedControl* c : controls_.Controls()) {
        auto it = log_.Accelerators().find(c->Instance());
        if (it == log_.Accelerators().end() || it->second != key) continue;
        // The host hands an accelerator to its control as a mouse down at its centre; the
        // control sees Alt and the letter held and acts without tracking.
        ControlHost::Call call(controls_);
        c->MouseDown((c->bounds.left + c->bounds.right) / 2, (c->bounds.top + c->bounds.bottom) / 2, 0);
        return true;
    }
    return false;
}

bool InputDispatch::SystemKeyDown(WPARAM virtualKey, LPARAM flags) {
    if (!(flags & kAltHeld) || virtualKey < 'A' || virtualKey > 'Z') return false;
    if (!Accelerator(static_cast<int>(virtualKey))) return false;
    settle_();
    return true;
}

bool InputDispatch::SystemCharacter(WPARAM character) const {
    // Swallowed for the letters of accelerators, which SystemKeyDown has handled.
    for (const auto& a : log_.Accelerators())
        if (character < 128 && a.second == toupper(static_cast<int>(character))) return true;
    return false;
}

void InputDispatch::IdleTick() {
    if (controls_.InCall()) return;
    controls_.Host().ticks = static_cast<int32_t>(static_cast<unsigned long long>(GetTickCount()) * 60 / 1000);
    {
        ControlHost::Call call(controls_);
        for (harness::PlacedControl* c : controls_.Controls()) c->Idle();
        // While the button is held, the host keeps calling mouse drag (auto-repeat needs it).
        if (tracking_ && buttonDown_) tracking_->MouseDrag(lastMouse_.x, lastMouse_.y);
    }
    settle_();
}

}  // namespace workbench
