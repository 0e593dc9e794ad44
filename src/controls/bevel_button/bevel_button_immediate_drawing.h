// Showing a change of a bevel button at once, outside the host's redraw: during mouse
// tracking and around the pop-up menu.
#pragma once

#include "controls/bevel_button/bevel_button_drawing.h"
#include "host/host_binding.h"

namespace bevel_button {

// Draws through control graphics taken from the host, at the current bounds.
inline void DrawAtOnce(ControlInstance instance) {
    DrawBevelButton(instance, nullptr, host::ControlBounds(instance), false);
}

}  // namespace bevel_button
