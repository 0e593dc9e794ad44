// Keeping a drawing of fixed-size figures to a control's bounds, the one way every class
// does it.
#pragma once

#include <windows.h>

#include "support/gdi_guards.h"
#include "support/trace.h"

namespace support {

// True when figure holds at least one pixel and lies wholly in bounds.
inline bool Holds(const RECT& bounds, const RECT& figure) {
    return figure.right > figure.left && figure.bottom > figure.top && bounds.left <= figure.left &&
           bounds.top <= figure.top && figure.right <= bounds.right && figure.bottom <= bounds.bottom;
}

// A figure that fills its bounds but needs at least width x height to stay inside them
// (below that its lines turn round): the bounds, grown to that size from their top-left.
inline RECT FillingFigure(const RECT& bounds, int width, int height) {
    RECT figure = bounds;
    if (figure.right < bounds.left + width) figure.right = bounds.left + width;
    if (figure.bottom < bounds.top + height) figure.bottom = bounds.top + height;
    return figure;
}

// Runs draw() so that nothing lands outside bounds. figure holds every pixel draw() may set
// while it lies in the bounds; then the drawing needs no clipping and gets none (a clip
// costs more than the wheel's dots). Otherwise the clipping is narrowed to the bounds for
// the drawing, and where GDI refuses that (no region left) nothing is drawn: an unclipped
// figure would spill over the neighbours.
template <typename Draw>
void DrawInside(HDC dc, const RECT& bounds, const RECT& figure, Draw draw) {
    const bool held = Holds(bounds, figure);
    // One call of draw() for both ways, so that the drawing is compiled once.
    gdi::ClipToRect clip(held ? nullptr : dc, bounds);
    if (held || clip.InForce()) draw();
    else CLASSIC_TRACE("a figure larger than its bounds is left out: GDI refused the clip region");
}

}  // namespace support
