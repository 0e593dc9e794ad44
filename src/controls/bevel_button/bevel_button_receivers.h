// The receivers told of every press of a BevelButton, and the action that tells them.
#pragma once

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// Method rows: the newest receiver goes first; removal takes the first entry of that object.
void QORA_CALL AddActionNotificationReceiver(ControlInstance instance, HostObject receiver);
void QORA_CALL RemoveActionNotificationReceiver(ControlInstance instance, HostObject receiver);
// Releases every receiver and frees its entry.
void FreeReceivers(BevelButtonData* data);

// Calls "PerformAction" of every receiver that has it, front first, then fires Action.
void FireAction(ControlInstance instance);
// Slot 20; the value is not read.
void QORA_CALL ActionCallback(ControlInstance instance, int32_t value);

}  // namespace bevel_button
