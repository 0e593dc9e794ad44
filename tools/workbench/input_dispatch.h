// The workbench's input as the host hands it to the placed controls: the mouse with its
// press tracking (a control whose mouse down answers true gets the drags and the mouse up
// of that press), hovering, keyboard focus moved by Tab and by clicks, keys turned into
// the host's character codes, caption accelerators with Alt, and the idle time that
// drives the animations and auto-repeat.
#pragma once

#include <windows.h>

#include <functional>

#include "control_host.h"
#include "inspector_pane.h"
#include "log_reader.h"

namespace workbench {

class InputDispatch {
public:
    // `settle` runs after every call into the plugin: invalidated controls to repaint,
    // events to show.
    InputDispatch(ControlHost& controls, InspectorPane& inspector, const LogReader& log, std::function<void()> settle)
        : controls_(controls), inspector_(inspector), log_(log), settle_(std::move(settle)) {}
    InputDispatch(const InputDispatch&) = delete;
    InputDispatch& operator=(const InputDispatch&) = delete;

    // The window whose mouse capture and keyboard focus the presses take.
    void SetWindow(HWND window) { window_ = window; }

    // The controls are gone (the host restarts): nothing is tracked, hovered or focused.
    void Forget();

    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void MouseLeft();
    // Capture taken away by another window: a press in progress ends where the mouse was.
    void CaptureLost(HWND newOwner);

    // WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_SYSCHAR: true when the key went to a control
    // (and the window is not to pass it on).
    bool KeyDown(WPARAM virtualKey);
    bool Character(WPARAM character);
    bool SystemKeyDown(WPARAM virtualKey, LPARAM flags);
    bool SystemCharacter(WPARAM character) const;

    void IdleTick();

private:
    void MoveFocus(harness::PlacedControl* next);
    void Tab(bool backwards);
    void Key(int charCode, int keyCode);
    bool Accelerator(int key);

    HWND window_ = nullptr;
    ControlHost& controls_;
    InspectorPane& inspector_;
    const LogReader& log_;
    std::function<void()> settle_;
    harness::PlacedControl* tracking_ = nullptr;  // mouse down answered true: drags and up go here
    harness::PlacedControl* hover_ = nullptr;
    harness::PlacedControl* focus_ = nullptr;
    bool buttonDown_ = false;
    POINT lastMouse_ = {0, 0};
    int lastKeyCode_ = 0;
};

}  // namespace workbench
