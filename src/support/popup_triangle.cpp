/*
 * Draws triangles from a table of corner-relative vertices, indexed by facing. The vertices and
 * the covering box both come from that table, so a changed shape alters drawing and box together.
 * HasShape guards each lookup, since the facing arrives as a plain integer.
 */
#include "support/popup_triangle.h"

#include "support/gdi_guards.h"
#include "registry/named_values.h"

namespace support {
namespace {

struct Offset {
    int dx, dy;
};

// Vertices relative to the corner, one row per facing.
const Offset kShapes[kPopupFacings][3] = {
    {{0, 0}, {4, 4}, {0, 8}},  // PopupFacing::LargeRight
    {{4, 0}, {0, 4}, {4, 8}},  // PopupFacing::LargeLeft
    {{0, 4}, {4, 0}, {8, 4}},  // PopupFacing::LargeUp
    {{0, 0}, {8, 0}, {4, 4}},  // PopupFacing::LargeDown
    {{0, 0}, {2, 2}, {0, 4}},  // PopupFacing::SmallRight
    {{2, 0}, {0, 2}, {2, 4}},  // PopupFacing::SmallLeft
    {{0, 2}, {2, 0}, {4, 2}},  // PopupFacing::SmallUp
    {{0, 0}, {4, 0}, {2, 2}},  // PopupFacing::SmallDown
};

bool HasShape(int32_t facing) { return facing >= 0 && facing < kPopupFacings; }

}  // namespace

bool PopupTriangleVertices(int32_t facing, int32_t left, int32_t top, POINT vertices[3]) {
    if (!HasShape(facing)) return false;
    for (int i = 0; i < 3; ++i) {
        vertices[i].x = left + kShapes[facing][i].dx;
        vertices[i].y = top + kShapes[facing][i].dy;
    }
    return true;
}

RECT PopupTriangleBox(int32_t facing, int32_t left, int32_t top) {
    // Starts empty at the corner; only right and bottom grow, because no offset in the table is
    // negative.
    RECT box = {left, top, left, top};
    if (!HasShape(facing)) return box;
    for (const Offset& vertex : kShapes[facing]) {
        // The extra 1 makes the edge exclusive while still covering the outline pixel. LargeRight
        // at (10, 20) reaches x 14 and y 28, so the box ends at 15 and 29.
        if (left + vertex.dx + 1 > box.right) box.right = left + vertex.dx + 1;
        if (top + vertex.dy + 1 > box.bottom) box.bottom = top + vertex.dy + 1;
    }
    return box;
}

void DrawPopupTriangle(HDC dc, int32_t facing, int32_t left, int32_t top, bool enabled) {
    POINT vertices[3];
    if (!PopupTriangleVertices(facing, left, top, vertices)) return;
    // Stock brushes need no deletion; the guard only puts the DC's former brush back.
    gdi::Selection selected(dc, GetStockObject(enabled ? BLACK_BRUSH : LTGRAY_BRUSH));
    Polygon(dc, vertices, 3);
}

}  // namespace support
