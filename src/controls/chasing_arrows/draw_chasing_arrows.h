// The busy wheel: eight shaded dots in a 16 x 16 square.
#pragma once

#include <windows.h>

#include <stdint.h>

namespace chasing_arrows {

const uint32_t kWheelPositions = 8;
const int kWheelSize = 16;

// Shade (0 darkest to 7 lightest) of the dot at a position (0 top, clockwise) for a phase.
uint32_t WheelShade(uint32_t position, uint32_t phase);

struct ChasingArrowsLook {
    uint32_t phase;  // which place the darkest dot has reached
};

// Draws the wheel with its top-left corner at the bounds' top-left. Only the 96 dot pixels
// are set; the background is left alone. A control smaller than the wheel shows the part
// that fits, or nothing where GDI refuses the clipping.
void DrawChasingArrows(HDC dc, const RECT& bounds, const ChasingArrowsLook& look);

}  // namespace chasing_arrows
