#include "wheel_expectation.h"

namespace wheel_test {
namespace {

struct Cell {
    int x;
    int y;
};

// Top-left corners of the dot cells, positions 0 (top) to 7 (top left) clockwise.
const Cell kCells[8] = {{6, 0}, {10, 2}, {12, 6}, {10, 10}, {6, 12}, {2, 10}, {0, 6}, {2, 2}};

const COLORREF kShades[8] = {0x64686A, 0x717577, 0x7D8183, 0x8A8E90, 0x979B9D, 0xA4A8AA, 0xB0B4B6, 0xBDC1C3};

// Positions 0..7 at phase 0: lightest at the top, darkening clockwise to the top-left dot.
const int kPhaseZeroShades[8] = {7, 6, 5, 4, 3, 2, 1, 0};

bool InDot(int cx, int cy) {
    if (cx < 0 || cy < 0 || cx > 3 || cy > 3) return false;
    const bool cornerColumn = cx == 0 || cx == 3, cornerRow = cy == 0 || cy == 3;
    return !(cornerColumn && cornerRow);
}

}  // namespace

int ShadeAt(int position, int phase) { return kPhaseZeroShades[((position - phase) % 8 + 8) % 8]; }

COLORREF ShadeColour(int shade) { return kShades[shade]; }

std::function<COLORREF(int, int)> Expected(std::vector<Wheel> wheels, COLORREF background) {
    return [wheels, background](int x, int y) {
        for (const Wheel& wheel : wheels)
            for (int position = 0; position < 8; ++position)
                if (InDot(x - wheel.x0 - kCells[position].x, y - wheel.y0 - kCells[position].y))
                    return ShadeColour(ShadeAt(position, wheel.phase));
        return background;
    };
}

}  // namespace wheel_test
