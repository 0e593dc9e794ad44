#include "support/focus_ring.h"

#include "support/gdi_guards.h"

namespace support {

COLORREF FocusDotColour() { return GetSysColor(COLOR_BTNFACE) ^ 0x00FFFFFF; }

// The alternate-pixel pen walks the rectangle from its top-right pixel, which it sets, and
// sets every other pixel along the outline from there. The outline of a rectangle two or
// more pixels each way is an even number of pixels long and turns each corner onto a
// neighbouring pixel, so the dots are the pixels whose x + y has the parity of that first
// one: set dots at odd widths begin on the ring's top-left pixel, at even widths one
// pixel right of it. A ring one pixel thin gets the same dotted line.
void SetFocusRingDots(HDC dc, const RECT& ring, COLORREF colour) {
    if (ring.right <= ring.left || ring.bottom <= ring.top) return;
    const int phase = (ring.right - 1 + ring.top) & 1;
    const auto dot = [&](int x, int y) {
        if (((x + y) & 1) == phase) SetPixelV(dc, x, y, colour);
    };
    for (int x = ring.left; x < ring.right; ++x) {
        dot(x, ring.top);
        dot(x, ring.bottom - 1);
    }
    for (int y = ring.top + 1; y < ring.bottom - 1; ++y) {
        dot(ring.left, y);
        dot(ring.right - 1, y);
    }
}

void DrawSetFocusRing(HDC dc, const RECT& ring) {
    if (IsRectEmpty(&ring)) return;
    const COLORREF colour = FocusDotColour();
    LOGBRUSH dots = {BS_SOLID, colour, 0};
    gdi::Pen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &dots, 0, nullptr));
    if (!pen) {
        SetFocusRingDots(dc, ring, colour);
        return;
    }
    gdi::Selection selectedPen(dc, pen.Get());
    gdi::Selection selectedBrush(dc, GetStockObject(NULL_BRUSH));
    const int mode = SetROP2(dc, R2_COPYPEN);
    Rectangle(dc, ring.left, ring.top, ring.right, ring.bottom);
    if (mode) SetROP2(dc, mode);
}

}  // namespace support
