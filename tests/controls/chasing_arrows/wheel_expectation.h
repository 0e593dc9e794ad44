// What a busy wheel must look like, worked out from its geometry: eight dots, each a
// 4 x 4 cell without its corners, on a ring in a 16 x 16 square.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace wheel_test {

// The window background of the emulated host.
const COLORREF kBackground = RGB(0x12, 0x34, 0x56);

// Shade index (0 darkest .. 7 lightest) of the dot at a position (0 top, clockwise) for a
// phase: at phase 0 the top-left dot is darkest and the top one lightest, and every step
// turns the pattern one place clockwise.
int ShadeAt(int position, int phase);
COLORREF ShadeColour(int shade);

struct Wheel {
    int x0;
    int y0;
    int phase;
};

// The colour of every pixel when the given wheels are drawn over a plain background.
std::function<COLORREF(int, int)> Expected(std::vector<Wheel> wheels, COLORREF background = kBackground);

}  // namespace wheel_test
