#include "controls/bevel_button/bevel_button_drawing.h"

#include "host/host_binding.h"

void DrawBevelButton(ControlInstance instance, HostGraphics graphics, HostRect bounds, bool offscreen) {
    // Minimal form: takes and gives back a graphics object when none is given.
    const bool own = graphics == nullptr;
    if (own) graphics = host::QORAGetControlGraphics(instance);
    if (own) host::QORAUnlockObject(graphics);
}
