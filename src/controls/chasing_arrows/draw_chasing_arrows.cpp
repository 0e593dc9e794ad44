#include "controls/chasing_arrows/draw_chasing_arrows.h"

#include "support/kept_inside.h"

namespace chasing_arrows {
namespace {

struct Offset {
    int x;
    int y;
};

// Top-left corner of each dot's 4 x 4 cell, clockwise from the top.
const Offset kDotOffsets[kWheelPositions] = {
    {6, 0}, {10, 2}, {12, 6}, {10, 10}, {6, 12}, {2, 10}, {0, 6}, {2, 2},
};

// Darkest to lightest.
const COLORREF kShades[kWheelPositions] = {
    RGB(106, 104, 100), RGB(119, 117, 113), RGB(131, 129, 125), RGB(144, 142, 138),
    RGB(157, 155, 151), RGB(170, 168, 164), RGB(182, 180, 176), RGB(195, 193, 189),
};

// A dot is its cell without the four corners, set row by row.
const Offset kDotPixels[12] = {
    {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3},
};

void DrawDot(HDC dc, int x, int y, COLORREF colour) {
    for (const Offset& pixel : kDotPixels) SetPixelV(dc, x + pixel.x, y + pixel.y, colour);
}

}  // namespace

uint32_t WheelShade(uint32_t position, uint32_t phase) {
    return (phase + (kWheelPositions - 1) - position % kWheelPositions) % kWheelPositions;
}

void DrawChasingArrows(HDC dc, const RECT& bounds, const ChasingArrowsLook& look) {
    if (!dc) return;
    const RECT wheel = {bounds.left, bounds.top, bounds.left + kWheelSize, bounds.top + kWheelSize};
    support::DrawInside(dc, bounds, wheel, [&] {
        // From the top-left dot round to the top one; dot k gets shade (phase + 7 - k) mod 8.
        for (uint32_t i = 0; i < kWheelPositions; ++i) {
            const uint32_t position = kWheelPositions - 1 - i;
            const Offset& cell = kDotOffsets[position];
            DrawDot(dc, bounds.left + cell.x, bounds.top + cell.y, kShades[WheelShade(position, look.phase)]);
        }
    });
}

}  // namespace chasing_arrows
