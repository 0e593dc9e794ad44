#include "controls/disclosure_triangle/disclosure_triangle_callbacks.h"

#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "controls/disclosure_triangle/draw_disclosure_triangle.h"
#include "host/host_binding.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/event_firing.h"
#include "support/focus.h"
#include "support/graphics_lease.h"
#include "support/keyboard_click.h"
#include "support/press_tracking.h"

namespace disclosure_triangle {

namespace {

void FireEvent(ControlInstance instance, EventRow row) { support::FireEvent(instance, Event(row)); }

// HostPoint takes the vertical coordinate first, so y goes before x; both are narrowed to 16 bits.
bool Inside(const HostRect& bounds, int32_t x, int32_t y) {
    const HostPoint point = {static_cast<int16_t>(y), static_cast<int16_t>(x)};
    return support::PointInRect(&point, &bounds);
}

void Draw(const support::GraphicsLease& lease, const DisclosureTriangleData& data, bool enabled) {
    if (!lease.Dc()) return;
    const DisclosureTriangleLook look = {data.Facing,       data.Value != 0, enabled,
                                         data.pressed != 0, data.hover != 0, data.hasFocus != 0,
                                         DrawingTheme()};
    DrawDisclosureTriangle(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

// During mouse tracking the control draws at once rather than waiting for a redraw; only
// an enabled triangle tracks, so it is drawn enabled without asking.
void DrawNow(ControlInstance instance) { Draw(support::GraphicsLease(instance, nullptr), *Data(instance), true); }

void NoteFocus(ControlInstance instance, bool gained) {
    DisclosureTriangleData* data = Data(instance);
    support::NoteFocus(instance, data->AcceptFocus, data->hasFocus, gained,
                       Event(gained ? kGotFocusEvent : kLostFocusEvent));
}

}  // namespace

void QORA_CALL Construct(ControlInstance instance) {
    DisclosureTriangleData* data = Data(instance);
    data->pressed = 0;
    data->hasFocus = 0;
    data->AcceptFocus = 0;
    // Pairs with InstanceDestroyed in Destruct; keep one call of each per instance.
    disclosureTriangleTheme.InstanceConstructed();
}

void QORA_CALL Destruct(ControlInstance) { disclosureTriangleTheme.InstanceDestroyed(); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    Draw(support::GraphicsLease(instance, graphics, support::kGivenOnly), *Data(instance),
         host::QORAGetControlEnabled(instance));
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven, support::kGivenOnly),
         *Data(instance), host::QORAGetControlEnabled(instance));
}

// A disabled triangle takes the click and does nothing with it.
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    if (!host::QORAGetControlEnabled(instance)) return 1;
    // A point outside changes nothing, and the 0 returned says the press was not taken.
    if (!Inside(host::ControlBounds(instance), x, y)) return 0;
    Data(instance)->pressed = 1;
    DrawNow(instance);
    return 1;
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    if (!host::QORAGetControlEnabled(instance)) return;
    if (support::FollowPress(Data(instance)->pressed, Inside(host::ControlBounds(instance), x, y))) DrawNow(instance);
}

// The release is drawn later by the host; the Action handler already sees the new Value.
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    if (!host::QORAGetControlEnabled(instance)) return;
    // A release outside neither flips Value nor fires Action, so moving off the triangle abandons
    // the click.
    if (!Inside(host::ControlBounds(instance), x, y)) return;
    DisclosureTriangleData* data = Data(instance);
    // Any non-zero Value counts as open and becomes 0, so the result is always exactly 0 or 1.
    data->Value = data->Value ? 0 : 1;
    data->pressed = 0;
    host::QORAInvalidateControl(instance);
    FireEvent(instance, kActionEvent);
}

void QORA_CALL GainedFocus(ControlInstance instance) { NoteFocus(instance, true); }

void QORA_CALL LostFocus(ControlInstance instance) { NoteFocus(instance, false); }

// Space and Return click the control at the centre of its bounds, showing the pressed
// look for a moment; the key code is not looked at.
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t, int32_t modifiers) {
    if (!Data(instance)->hasFocus) return 0;
    if (charCode != host::kSpaceKey && charCode != host::kReturnKey) return 0;
    // Passing the mouse callbacks keeps their enabled check: with focus on a disabled triangle the
    // key is still taken, but Value stays and no Action fires.
    support::ClickAtCentre(instance, MouseDown, MouseUp, modifiers);
    return 1;
}

void QORA_CALL MouseEnter(ControlInstance instance) {
    // Hover shows only in the themed form; the classic triangle is repainted looking the same.
    Data(instance)->hover = 1;
    host::QORAInvalidateControl(instance);
}

void QORA_CALL MouseExit(ControlInstance instance) {
    Data(instance)->hover = 0;
    host::QORAInvalidateControl(instance);
}

// Only fires the event; Value is left as it is, unlike in MouseUp and SetValue.
void QORA_CALL Action(ControlInstance instance, int32_t) { FireEvent(instance, kActionEvent); }

HostBoolean QORA_CALL AcceptFocus(ControlInstance instance) { return Data(instance)->AcceptFocus ? 1 : 0; }

// Any non-zero low byte opens the triangle.
void QORA_CALL SetValue(ControlInstance instance, int32_t, int32_t value) {
    // Only the low byte counts: 0x100 stores 0 and 0x101 stores 1. The store comes before the
    // event, so the handler already sees the new Value.
    Data(instance)->Value = (value & 0xFF) ? 1 : 0;
    FireEvent(instance, kActionEvent);
    host::QORAInvalidateControl(instance);
}

}  // namespace disclosure_triangle
