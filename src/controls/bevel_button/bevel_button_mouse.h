// Mouse slots of a bevel button: the press with its accelerator check and pop-up menu,
// tracking in and out, the release by ButtonType, and the hover of the toolbar look.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

namespace bevel_button {

HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t modifiers);
void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y);
void QORA_CALL MouseEnter(ControlInstance instance);
void QORA_CALL MouseExit(ControlInstance instance);

// Inside for tracking: left <= x < right and top <= y < bottom.
bool InsideForTracking(const HostRect& bounds, int32_t x, int32_t y);
// Inside for the release: the right and bottom edges count as inside.
bool InsideForRelease(const HostRect& bounds, int32_t x, int32_t y);
// Value after a completed click, by ButtonType.
uint8_t ValueAfterClick(int32_t buttonType, uint8_t value);

}  // namespace bevel_button
