// The popup arrow: a solid triangle hanging from the top-left corner of its bounds,
// pointing right, left, up or down, large (9 x 9 box) or small (5 x 5 box). The bevel
// button draws its menu indicator with it too.
#pragma once

#include <windows.h>

#include "host/host_types.h"

// Facing codes: 0-3 large right, left, up, down; 4-7 small right, left, up, down.
const int32_t kPopupArrowFacings = 8;

// The three vertices of the triangle for a facing, hanging from (left, top). False, and
// the vertices untouched, for a facing outside 0-7, which has no shape.
bool PopupArrowVertices(int32_t facing, int32_t left, int32_t top, POINT vertices[3]);

// Draws the triangle for facing at the top-left corner of bounds into the graphics' DC,
// filled black while the instance is enabled and light grey while it is not, outlined
// with the pen the DC already holds. A facing outside 0-7 draws nothing. The offscreen
// flag changes nothing: the bounds are used as given.
void DrawPopupArrow(ControlInstance instance, HostGraphics graphics, const HostRect& bounds, int32_t facing,
                    bool offscreen);
