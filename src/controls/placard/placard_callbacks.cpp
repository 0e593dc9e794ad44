#include "controls/placard/placard_callbacks.h"

#include "controls/placard/draw_placard.h"
#include "controls/placard/placard_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"
#include "support/mouse_events.h"

namespace placard {
namespace {


void Draw(ControlInstance instance, const support::GraphicsLease& lease) {
    if (!lease.Dc()) return;
    const PlacardLook look = {host::QORAGetControlEnabled(instance), Data(instance)->Value != 0};
    DrawPlacard(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

}  // namespace

// The host hands over zeroed data, which is Value false; nothing else to set up.
void QORA_CALL Construct(ControlInstance) {}

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance, support::GraphicsLease(instance, graphics, support::kGivenOnly));
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance,
         support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven, support::kGivenOnly));
}

// What a click means is up to the user's handlers: neither the enabled state nor Value
// plays a part here.
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    return support::FirePointEventWithResult(instance, Event(kMouseDownEvent), x, y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseDragEvent), x, y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseUpEvent), x, y);
}

void QORA_CALL SpecialBackground(ControlInstance) {}

void QORA_CALL SetValue(ControlInstance instance, int32_t, int32_t value) {
    Data(instance)->Value = static_cast<uint8_t>(value & 0xFF);
    host::QORAInvalidateControl(instance);
}

}  // namespace placard
