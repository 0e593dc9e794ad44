// The busy wheel: eight shaded dots in a 16 x 16 square.
#pragma once

#include <windows.h>

#include <stdint.h>

const uint32_t kWheelPositions = 8;

// Shade (0 darkest to 7 lightest) of the dot at a position (0 top, clockwise) for a phase.
uint32_t WheelShade(uint32_t position, uint32_t phase);

// Draws the wheel for a phase with its top-left corner at (x0, y0). Only the 96 dot
// pixels are set; the background is left alone.
void DrawChasingArrows(HDC dc, int x0, int y0, uint32_t phase);
