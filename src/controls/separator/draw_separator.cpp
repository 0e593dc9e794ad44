/*
 * Draws a shadow line and then a highlight line one pixel beyond it, along the longer side of the
 * bounds and through their middle.
 */
#include "controls/separator/draw_separator.h"

#include <windows.h>

#include <stdint.h>

#include "support/gdi_guards.h"

namespace separator {
namespace {

// LineTo leaves out its end point: from x 0 to x 64 it paints columns 0 to 63, which suits the
// exclusive right and bottom sides.
void Line(HDC dc, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    MoveToEx(dc, fromX, fromY, nullptr);
    LineTo(dc, toX, toY);
}

}  // namespace

void DrawSeparator(HDC dc, const RECT& bounds) {
    gdi::Pen shadow = gdi::SolidPen(GetSysColor(COLOR_BTNSHADOW));
    gdi::Pen highlight = gdi::SolidPen(GetSysColor(COLOR_BTNHIGHLIGHT));
    gdi::Selection selected(dc, shadow.Get());
    const int32_t left = bounds.left, top = bounds.top, right = bounds.right, bottom = bounds.bottom;
    // Halves truncate toward zero, also for negative coordinates.
    if (right - left > bottom - top) {
        // Top 10 and bottom 14 give y 12: shadow on row 12, highlight on row 13.
        const int32_t y = (top + bottom) / 2;
        Line(dc, left, y, right, y);
        selected.Replace(highlight.Get());
        Line(dc, left, y + 1, right, y + 1);
    } else {
        const int32_t x = (left + right) / 2;
        Line(dc, x, top, x, bottom);
        selected.Replace(highlight.Get());
        Line(dc, x + 1, top, x + 1, bottom);
    }
}

}  // namespace separator
