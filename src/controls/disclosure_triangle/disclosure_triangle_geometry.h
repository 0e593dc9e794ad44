// Where the classic disclosure triangle lies in its bounds: the three shapes, the vertical
// offset that centres them, and the two edge lines drawn over the fill.
#pragma once

#include <windows.h>

#include <stdint.h>


namespace disclosure_triangle {

enum class TriangleShape { ClosedRight, ClosedLeft, Open };

// Open points down whatever the facing; closed points right for facing 0, else left.
TriangleShape ShapeFor(bool open, int32_t facing);

// How far below the top the shape starts: half the height less 5 (closed) or 4 (open),
// never negative.
int VerticalOffset(const RECT& bounds, TriangleShape shape);

// Lines run from the first point to the second, whose pixel is not drawn.
struct ClassicGeometry {
    POINT triangle[3];
    POINT highlight[2];
    POINT shadow[2];
};

// The shape hangs from the left edge of the bounds; only the height moves it.
ClassicGeometry ClassicGeometryFor(const RECT& bounds, TriangleShape shape);

// The box the classic triangle covers, outline included; the edge lines lie inside it.
RECT ClassicFigure(const RECT& bounds, TriangleShape shape);

}  // namespace disclosure_triangle
