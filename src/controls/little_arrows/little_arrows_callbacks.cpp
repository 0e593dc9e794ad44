#include "controls/little_arrows/little_arrows_callbacks.h"

#include <windows.h>

#include "controls/little_arrows/draw_little_arrows.h"
#include "controls/little_arrows/little_arrows_data.h"
#include "controls/little_arrows/little_arrows_geometry.h"
#include "host/host_binding.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/event_firing.h"
#include "support/focus.h"
#include "support/graphics_lease.h"

namespace little_arrows {
namespace {

// Holding a button repeats its event once the tick clock has gone more than this many
// ticks past the press...
const uint32_t kRepeatDelayTicks = 25;
// ...and never twice in one direction within this many milliseconds, across every arrow
// control of both classes.
const DWORD kRepeatSpacing = 15;
DWORD lastUpRepeat = 0;
DWORD lastDownRepeat = 0;

// The tick clock counts 28 bits before it wraps with GetTickCount.
const uint32_t kTickMask = 0x0FFFFFFF;

void FireArrowEvent(ControlInstance instance, ArrowsClass c, int32_t arrow) {
    support::FireEvent(instance, Event(c, arrow == kUpperArrow ? kUpEvent : kDownEvent));
}

// A host redraw shows the whole pair; an immediate drawing a pressed button alone.
enum class Drawing { kHostRedraw, kImmediate };

void Draw(const support::GraphicsLease& lease, const LittleArrowsData& data, int32_t pressedArrow, bool enabled,
          Drawing drawing) {
    if (!lease.Dc()) return;
    const LittleArrowsLook look = {pressedArrow, data.hoverArrow, enabled, data.hasFocus != 0,
                                   drawing == Drawing::kHostRedraw, DrawingTheme()};
    DrawLittleArrows(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

// Draws straight into the control's own graphics, as tracking and key flashes do; those
// show the arrows enabled whatever the host reports.
void DrawNow(ControlInstance instance, int32_t arrow) {
    Draw(support::GraphicsLease(instance, nullptr), *Data(instance), arrow, true, Drawing::kImmediate);
}

// Elapsed times are taken modulo the clocks, so that a wrap of GetTickCount neither
// starts nor stops repeating.
void RepeatIfDue(ControlInstance instance, ArrowsClass c, const LittleArrowsData& data) {
    if (((support::Ticks() - data.pressTick) & kTickMask) <= kRepeatDelayTicks) return;
    DWORD& lastRepeat = data.pressedArrow == kUpperArrow ? lastUpRepeat : lastDownRepeat;
    const DWORD now = GetTickCount();
    if (now - lastRepeat <= kRepeatSpacing) return;
    lastRepeat = now;
    FireArrowEvent(instance, c, data.pressedArrow);
}

void NoteFocus(ControlInstance instance, ArrowsClass c, bool gained, EventRow event) {
    LittleArrowsData* data = Data(instance);
    support::NoteFocus(instance, data->AcceptFocus, data->hasFocus, gained, Event(c, event));
}

}  // namespace

void QORA_CALL Construct(ControlInstance instance) {
    LittleArrowsData* data = Data(instance);
    data->hoverArrow = kNoArrow;
    littleArrowsTheme.InstanceConstructed();
    data->hasFocus = 0;
    data->AcceptFocus = 0;
}

void QORA_CALL Destruct(ControlInstance) { littleArrowsTheme.InstanceDestroyed(); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    LittleArrowsData* data = Data(instance);
    Draw(support::GraphicsLease(instance, graphics), *data, data->pressedArrow, host::QORAGetControlEnabled(instance),
         Drawing::kHostRedraw);
    data->drawnArrow = data->pressedArrow;
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    const LittleArrowsData& data = *Data(instance);
    Draw(support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven), data, data.pressedArrow,
         host::QORAGetControlEnabled(instance), Drawing::kHostRedraw);
}

// The first event comes with the press itself, before the button is drawn pressed.
template <ArrowsClass C>
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    if (!host::QORAGetControlEnabled(instance)) return 0;
    const int32_t arrow = ArrowAt(host::ControlBounds(instance), x, y);
    if (arrow == kNoArrow) return 0;
    LittleArrowsData* data = Data(instance);
    data->pressTick = support::Ticks();
    FireArrowEvent(instance, C, arrow);
    data->pressedArrow = arrow;
    DrawNow(instance, arrow);
    data->drawnArrow = arrow;
    return 1;
}

// Repeats come only from here, so they follow the pace of the host's drag calls.
template <ArrowsClass C>
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    LittleArrowsData* data = Data(instance);
    const bool overPressed =
        data->pressedArrow != kNoArrow && ArrowAt(host::ControlBounds(instance), x, y) == data->pressedArrow;
    if (overPressed) {
        if (data->drawnArrow != data->pressedArrow) {
            DrawNow(instance, data->pressedArrow);
            data->drawnArrow = data->pressedArrow;
        }
        RepeatIfDue(instance, C, *data);
    } else if (data->drawnArrow != kNoArrow) {
        DrawNow(instance, kNoArrow);
        data->drawnArrow = kNoArrow;
    }
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t, int32_t) {
    Data(instance)->pressedArrow = kNoArrow;
    DrawNow(instance, kNoArrow);
}

template <ArrowsClass C>
void QORA_CALL GainedFocus(ControlInstance instance) {
    NoteFocus(instance, C, true, kGainedFocusEvent);
}

template <ArrowsClass C>
void QORA_CALL LostFocus(ControlInstance instance) {
    NoteFocus(instance, C, false, kLostFocusEvent);
}

// One step and a short pressed flash; neither the key code nor the enabled state matters.
template <ArrowsClass C>
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t, int32_t) {
    LittleArrowsData* data = Data(instance);
    if (!data->hasFocus) return 0;
    const int32_t arrow = charCode == host::kUpArrowKey ? kUpperArrow : charCode == host::kDownArrowKey ? kLowerArrow : kNoArrow;
    if (arrow == kNoArrow) return 0;
    FireArrowEvent(instance, C, arrow);
    data->pressedArrow = arrow;
    DrawNow(instance, arrow);
    data->drawnArrow = arrow;
    support::Pause(10);
    data->pressedArrow = kNoArrow;
    DrawNow(instance, kNoArrow);
    return 1;
}

void QORA_CALL MouseExit(ControlInstance instance) {
    if (!DrawingTheme()) return;
    Data(instance)->hoverArrow = kNoArrow;
    host::QORAInvalidateControl(instance);
}

// Asks for a repaint after every move, whether the hovered arrow changed or not.
void QORA_CALL MouseMove(ControlInstance instance, int32_t x, int32_t y) {
    if (!DrawingTheme()) return;
    Data(instance)->hoverArrow = static_cast<uint8_t>(ArrowAt(host::ControlBounds(instance), x, y));
    host::QORAInvalidateControl(instance);
}

HostBoolean QORA_CALL AcceptFocus(ControlInstance instance) { return Data(instance)->AcceptFocus ? 1 : 0; }

#define LITTLE_ARROWS_CLASS_CALLBACKS(C)                                                     \
    template HostBoolean QORA_CALL MouseDown<C>(ControlInstance, int32_t, int32_t, int32_t); \
    template void QORA_CALL MouseDrag<C>(ControlInstance, int32_t, int32_t);                 \
    template void QORA_CALL GainedFocus<C>(ControlInstance);                                 \
    template void QORA_CALL LostFocus<C>(ControlInstance);                                   \
    template HostBoolean QORA_CALL KeyDown<C>(ControlInstance, int32_t, int32_t, int32_t);
LITTLE_ARROWS_CLASS_CALLBACKS(kLittleArrowsClass)
LITTLE_ARROWS_CLASS_CALLBACKS(kUpDownArrowsClass)
#undef LITTLE_ARROWS_CLASS_CALLBACKS

}  // namespace little_arrows
