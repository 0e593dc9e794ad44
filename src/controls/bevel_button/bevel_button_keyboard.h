// Keyboard focus of a bevel button and the keys that click it.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

namespace bevel_button {

void QORA_CALL GainedFocus(ControlInstance instance);
void QORA_CALL LostFocus(ControlInstance instance);
HostBoolean QORA_CALL AcceptFocusCallback(ControlInstance instance);
// Space and Return click the button at its centre while it has focus.
HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t keyCode, int32_t modifiers);

}  // namespace bevel_button
