/*
 * Counts the pixels outside the bounds that differ from fill. Right and bottom are exclusive: with
 * right 50, slack 1 also admits column 50.
 */
#include "tests/common/drawn_outside.h"

namespace test_common {

int PixelsDrawnOutside(harness::GraphicsObject* g, const HostRect& b, COLORREF fill, int slack) {
    int outside = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) {
            const bool inside = x >= b.left && x < b.right + slack && y >= b.top && y < b.bottom + slack;
            if (!inside && g->Pixel(x, y) != fill) ++outside;
        }
    return outside;
}

}  // namespace test_common
