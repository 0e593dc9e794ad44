// Firing the BevelButton's host-language events through the handlers the user attached.
#pragma once

#include <stdint.h>

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// Action, GotFocus or LostFocus; nothing when no handler is attached.
void FireEvent(ControlInstance instance, EventRow event);
// MouseDown or MouseUp with coordinates relative to the control; false without a handler.
bool FireMouseEvent(ControlInstance instance, EventRow event, int32_t x, int32_t y);

}  // namespace bevel_button
