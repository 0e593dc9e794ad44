// Firing the BevelButton's host-language events through the handlers the user attached.
#pragma once

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// Action, GotFocus or LostFocus; nothing when no handler is attached.
void FireEvent(ControlInstance instance, EventRow event);

}  // namespace bevel_button
