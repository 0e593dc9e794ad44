/*
 * Draws the popup arrow and passes its mouse input on as events. Both redraw callbacks wrap the
 * host's graphics in a lease and share one Draw, which reads the facing and enabled state afresh
 * on each call. The mouse callbacks change no instance data; they only fire the matching event
 * row.
 */
#include "controls/popup_arrow/popup_arrow_callbacks.h"

#include "controls/popup_arrow/draw_popup_arrow.h"
#include "controls/popup_arrow/popup_arrow_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"
#include "support/mouse_events.h"

namespace popup_arrow {
namespace {

void Draw(ControlInstance instance, const support::GraphicsLease& lease) {
    // A lease may come without a device context; nothing is drawn then.
    if (!lease.Dc()) return;
    const PopupArrowData* data = Data(instance);
    // Facing goes on unchecked, since DrawPopupArrow draws nothing for values it does not know.
    const PopupArrowLook look = {data->Facing, host::QORAGetControlEnabled(instance)};
    DrawPopupArrow(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

}  // namespace

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    // The temporary lease lives until Draw returns, so its device context stays valid throughout
    // the drawing.
    Draw(instance, support::GraphicsLease(instance, graphics, support::kGivenOnly));
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance,
         support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven, support::kGivenOnly));
}

// The enabled state is not consulted: a disabled arrow still passes the mouse on.
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    // Of the three mouse events, this one alone hands a result back to the host.
    return support::FirePointEventWithResult(instance, Event(kMouseDownEvent), x, y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseDragEvent), x, y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseUpEvent), x, y);
}

}  // namespace popup_arrow
