#include "controls/disclosure_triangle/disclosure_triangle_geometry.h"

#include "registry/named_values.h"

namespace disclosure_triangle {
namespace {

struct Offset {
    int dx, dy;
};

struct ShapeOffsets {
    Offset triangle[3];
    Offset highlight[2];
    Offset shadow[2];
};

// Offsets from (left, top + vertical offset), one row per TriangleShape.
const ShapeOffsets kShapes[] = {
    {{{2, 0}, {7, 5}, {2, 10}}, {{3, 2}, {3, 9}}, {{6, 5}, {3, 8}}},   // closed, points right
    {{{7, 0}, {2, 5}, {7, 10}}, {{6, 2}, {6, 9}}, {{3, 5}, {7, 9}}},   // closed, points left
    {{{0, 2}, {10, 2}, {5, 7}}, {{2, 3}, {9, 3}}, {{8, 3}, {5, 6}}},   // open, points down
};

POINT At(int left, int top, Offset o) {
    POINT p = {left + o.dx, top + o.dy};
    return p;
}

}  // namespace

TriangleShape ShapeFor(bool open, int32_t facing) {
    if (open) return TriangleShape::Open;
    using named_values::TriangleFacing;
    return facing == TriangleFacing::ClosedPointsRight ? TriangleShape::ClosedRight : TriangleShape::ClosedLeft;
}

int VerticalOffset(const RECT& bounds, TriangleShape shape) {
    const int half = (bounds.bottom - bounds.top) / 2;
    const int offset = half - (shape == TriangleShape::Open ? 4 : 5);
    return offset < 0 ? 0 : offset;
}

ClassicGeometry ClassicGeometryFor(const RECT& bounds, TriangleShape shape) {
    const ShapeOffsets& s = kShapes[static_cast<int>(shape)];
    const int left = bounds.left;
    const int top = bounds.top + VerticalOffset(bounds, shape);
    ClassicGeometry g;
    for (int i = 0; i < 3; ++i) g.triangle[i] = At(left, top, s.triangle[i]);
    for (int i = 0; i < 2; ++i) {
        g.highlight[i] = At(left, top, s.highlight[i]);
        g.shadow[i] = At(left, top, s.shadow[i]);
    }
    return g;
}

RECT ClassicFigure(const RECT& bounds, TriangleShape shape) {
    const ClassicGeometry g = ClassicGeometryFor(bounds, shape);
    RECT box = {g.triangle[0].x, g.triangle[0].y, g.triangle[0].x + 1, g.triangle[0].y + 1};
    for (const POINT& p : g.triangle) {
        if (p.x < box.left) box.left = p.x;
        if (p.y < box.top) box.top = p.y;
        if (p.x + 1 > box.right) box.right = p.x + 1;
        if (p.y + 1 > box.bottom) box.bottom = p.y + 1;
    }
    return box;
}

}  // namespace disclosure_triangle
