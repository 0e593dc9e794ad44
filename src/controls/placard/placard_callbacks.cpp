#include "controls/placard/placard_callbacks.h"

#include "controls/placard/draw_placard.h"
#include "controls/placard/placard_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"
#include "support/mouse_events.h"

namespace placard {
namespace {

// Event rows of the definition.
enum { kMouseDownEvent = 0, kMouseDragEvent = 1, kMouseUpEvent = 2 };

PlacardData* Data(ControlInstance instance) { return InstanceData<PlacardData>(instance, PlacardDefinition); }

}  // namespace

// The host hands over zeroed data, which is Value false; nothing else to set up.
void QORA_CALL Construct(ControlInstance) {}

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    const HostRect bounds = host::ControlBounds(instance);
    const bool enabled = host::QORAGetControlEnabled(instance);
    // Bounds of no size draw nothing, rather than a panel of the sides swapped.
    gdi::ClipToRect clip(host::QORAGraphicsDC(graphics), support::ToRect(bounds));
    DrawPlacard(graphics, bounds, Data(instance)->value != 0, enabled);
}

// Offscreen the bounds are used as they are, not shifted by the graphics origin.
void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) { Redraw(instance, graphics); }

// What a click means is up to the user's handlers: neither the enabled state nor Value
// plays a part here.
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    return support::FireMouseDown(instance, PlacardDefinition.events[kMouseDownEvent], x, y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    support::FireMouseEvent(instance, PlacardDefinition.events[kMouseDragEvent], x, y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    support::FireMouseEvent(instance, PlacardDefinition.events[kMouseUpEvent], x, y);
}

void QORA_CALL SpecialBackground(ControlInstance) {}

void QORA_CALL SetValue(ControlInstance instance, int32_t, int32_t value) {
    Data(instance)->value = static_cast<uint8_t>(value & 0xFF);
    host::QORAInvalidateControl(instance);
}

}  // namespace placard
