/*
 * Draws the system's focus rectangle once on a white surface at construction and keeps each
 * pixel's outcome, so later queries only look it up.
 */
#include "tests/common/system_focus_ring.h"

#include "harness/surface.h"

namespace test_common {

SystemFocusRing::SystemFocusRing(const RECT& ring) : ring_(ring) {
    const int width = ring.right > ring.left ? ring.right - ring.left : 0;
    const int height = ring.bottom > ring.top ? ring.bottom - ring.top : 0;
    const COLORREF blank = RGB(0xFF, 0xFF, 0xFF);
    harness::Surface surface(width + 2, height + 2, blank);
    // The origin leaves a one-pixel margin: with ring.left 22 it is 21, so the ring's first column
    // lands on surface column 1.
    SetWindowOrgEx(surface.Dc(), ring.left - 1, ring.top - 1, nullptr);
    DrawFocusRect(surface.Dc(), &ring);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) dots_.push_back(surface.Pixel(x + 1, y + 1) != blank);
}

bool SystemFocusRing::OnRing(int x, int y) const {
    const bool inside = x >= ring_.left && x < ring_.right && y >= ring_.top && y < ring_.bottom;
    return inside && (x == ring_.left || x == ring_.right - 1 || y == ring_.top || y == ring_.bottom - 1);
}

bool SystemFocusRing::Dot(int x, int y) const {
    if (!OnRing(x, y)) return false;
    // OnRing keeps the index in range; in a ring 4 wide, the pixel 2 right and 1 down is entry 6.
    return dots_[(y - ring_.top) * (ring_.right - ring_.left) + (x - ring_.left)];
}

void SystemFocusRing::SetDots(harness::Surface& surface, COLORREF colour) const {
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if (Dot(x, y)) surface.SetPixelValue(x, y, colour);
}

}  // namespace test_common
