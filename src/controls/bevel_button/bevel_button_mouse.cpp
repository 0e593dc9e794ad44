/*
 * Carries a click from press to release and fires the button's events on the way. For an enabled
 * button, MouseDown settles whether the accelerator completes the click at once, the MouseDown
 * event takes the press, or an ordinary press begins. It leaves the outcome in actionFiredAtPress,
 * mouseDownHandled and pressed, which MouseDrag and MouseUp read to decide what is still to be
 * done.
 */
#include "controls/bevel_button/bevel_button_mouse.h"

#include "controls/bevel_button/bevel_button_accelerator.h"
#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_redraw.h"
#include "controls/bevel_button/bevel_button_popup_menu.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "host/host_binding.h"
#include "support/mouse_events.h"
#include "support/press_tracking.h"

namespace bevel_button {
namespace {

void SetHover(ControlInstance instance, uint8_t hover) {
    BevelButtonData* data = Data(instance);
    // Without a drawing theme the hover has no look of its own, so neither the flag nor the screen
    // is touched.
    if (!DrawingTheme(*data)) return;
    data->hover = hover;
    host::QORAInvalidateControl(instance);
}

}  // namespace

// With left 10 and right 50, x = 49 is inside and x = 50 is not, though InsideForRelease accepts
// 50.
bool InsideForTracking(const HostRect& bounds, int32_t x, int32_t y) {
    return bounds.left <= x && x < bounds.right && bounds.top <= y && y < bounds.bottom;
}

bool InsideForRelease(const HostRect& bounds, int32_t x, int32_t y) {
    return bounds.left <= x && x <= bounds.right && bounds.top <= y && y <= bounds.bottom;
}

uint8_t ValueAfterClick(int32_t buttonType, uint8_t value) {
    switch (buttonType) {
        // Any nonzero Value counts as on and goes to 0.
        case ButtonType::Toggle: return value == 0 ? 1 : 0;
        case ButtonType::Sticky: return 1;
        default: return value;
    }
}

HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    if (!host::QORAGetControlEnabled(instance)) return true;
    BevelButtonData* data = Data(instance);
    const HostRect bounds = host::ControlBounds(instance);
    // Drops a mark left by an earlier press whose release never arrived here.
    data->actionFiredAtPress = 0;
    // A held accelerator skips the MouseDown event; with a menu attached, the press then goes on
    // to open it.
    if (AcceleratorHeld(AcceleratorLetter(host::StringText(data->Caption)))) {
        data->mouseDownHandled = 0;
        if (data->HasMenu == HasMenu::NoMenu) {
            // The accelerator is the whole click: what the host delivers of this press
            // after it (drags, the release) must not click again.
            data->actionFiredAtPress = 1;
            FireAction(instance);
            data->pressed = 0;
            host::QORAInvalidateControl(instance);
            return true;
        }
    } else {
        data->mouseDownHandled = support::FirePointEventWithResult(instance, Event(kMouseDownEvent), x, y) ? 1 : 0;
        if (data->mouseDownHandled) {
            // A press taken by the handler is neither drawn nor opens the menu; MouseUp will fire
            // its own event instead of Action.
            data->pressed = 0;
            return true;
        }
    }
    // Set and drawn before the menu runs, so the button already looks pressed when it opens.
    data->pressed = 1;
    DrawAtOnce(instance);
    if (data->HasMenu == HasMenu::NoMenu) return true;
    RunPopupMenu(instance, bounds);
    return false;
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    BevelButtonData* data = Data(instance);
    if (data->HasMenu != HasMenu::NoMenu || !host::QORAGetControlEnabled(instance) || data->mouseDownHandled ||
        data->actionFiredAtPress)
        return;
    if (support::FollowPress(data->pressed, InsideForTracking(host::ControlBounds(instance), x, y))) DrawAtOnce(instance);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    if (!host::QORAGetControlEnabled(instance)) return;
    BevelButtonData* data = Data(instance);
    const HostRect bounds = host::ControlBounds(instance);
    if (data->HasMenu != HasMenu::NoMenu) {
        data->pressed = 0;
        DrawAtOnce(instance);
        return;
    }
    // Action already fired at the press, so only the marks are cleared.
    if (data->actionFiredAtPress) {
        data->actionFiredAtPress = 0;
        data->mouseDownHandled = 0;
        return;
    }
    // Value changes only if the button is still pressed at the release, and it is updated and
    // drawn before Action fires below.
    if (data->pressed) {
        data->pressed = 0;
        data->Value = ValueAfterClick(data->ButtonType, data->Value);
        DrawAtOnce(instance);
    }
    if (data->mouseDownHandled) {
        support::FirePointEventWithResult(instance, Event(kMouseUpEvent), x, y);  // the result is not used
    } else if (InsideForRelease(bounds, x, y)) {
        FireAction(instance);
    }
    data->mouseDownHandled = 0;
}

void QORA_CALL MouseEnter(ControlInstance instance) { SetHover(instance, 1); }
void QORA_CALL MouseExit(ControlInstance instance) { SetHover(instance, 0); }

}  // namespace bevel_button
