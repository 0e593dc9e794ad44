// The popup triangle: a solid triangle hanging from a corner, pointing right, left, up or
// down, large (9 x 9 box) or small (5 x 5 box). The popup arrow is one; the bevel button
// draws its classic menu indicator with it.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "registry/named_values.h"

namespace support {

using named_values::PopupFacing;
const int32_t kPopupFacings = PopupFacing::kCount;

// The three vertices of the triangle for a facing (a PopupFacing value), hanging from
// (left, top). False, and the vertices untouched, for a facing without a shape.
bool PopupTriangleVertices(int32_t facing, int32_t left, int32_t top, POINT vertices[3]);

// The box the triangle of a facing covers, outline included, hanging from (left, top);
// empty for a facing without a shape.
RECT PopupTriangleBox(int32_t facing, int32_t left, int32_t top);

// Fills the triangle black when enabled, light grey when not, outlined with the pen the
// DC already holds. A facing without a shape draws nothing.
void DrawPopupTriangle(HDC dc, int32_t facing, int32_t left, int32_t top, bool enabled);

}  // namespace support
