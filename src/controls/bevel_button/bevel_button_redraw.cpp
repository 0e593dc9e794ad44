#include "controls/bevel_button/bevel_button_redraw.h"

#include "controls/bevel_button/bevel_button_drawing.h"
#include "host/host_binding.h"

namespace bevel_button {

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    DrawBevelButton(instance, graphics, host::ControlBounds(instance), false);
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    HostRect bounds = host::ControlBounds(instance);
    int32_t ox = 0;
    int32_t oy = 0;
    host::QORAGetGraphicsOrigin(graphics, &ox, &oy);
    bounds.left = static_cast<int16_t>(bounds.left - ox);
    bounds.right = static_cast<int16_t>(bounds.right - ox);
    bounds.top = static_cast<int16_t>(bounds.top - oy);
    bounds.bottom = static_cast<int16_t>(bounds.bottom - oy);
    DrawBevelButton(instance, graphics, bounds, true);
}

}  // namespace bevel_button
