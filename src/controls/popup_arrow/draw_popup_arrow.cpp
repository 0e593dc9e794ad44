#include "controls/popup_arrow/draw_popup_arrow.h"

#include "host/host_binding.h"
#include "support/gdi_guards.h"

namespace {

struct Offset {
    int dx, dy;
};

// Vertices relative to the corner, one row per facing.
const Offset kShapes[kPopupArrowFacings][3] = {
    {{0, 0}, {4, 4}, {0, 8}},  // 0: right, large
    {{4, 0}, {0, 4}, {4, 8}},  // 1: left, large
    {{0, 4}, {4, 0}, {8, 4}},  // 2: up, large
    {{0, 0}, {8, 0}, {4, 4}},  // 3: down, large
    {{0, 0}, {2, 2}, {0, 4}},  // 4: right, small
    {{2, 0}, {0, 2}, {2, 4}},  // 5: left, small
    {{0, 2}, {2, 0}, {4, 2}},  // 6: up, small
    {{0, 0}, {4, 0}, {2, 2}},  // 7: down, small
};

}  // namespace

bool PopupArrowVertices(int32_t facing, int32_t left, int32_t top, POINT vertices[3]) {
    if (facing < 0 || facing >= kPopupArrowFacings) return false;
    for (int i = 0; i < 3; ++i) {
        vertices[i].x = left + kShapes[facing][i].dx;
        vertices[i].y = top + kShapes[facing][i].dy;
    }
    return true;
}

void DrawPopupArrow(ControlInstance instance, HostGraphics graphics, const HostRect& bounds, int32_t facing,
                    bool offscreen) {
    POINT vertices[3];
    if (!PopupArrowVertices(facing, bounds.left, bounds.top, vertices)) return;
    HDC dc = host::QORAGraphicsDC(graphics);
    if (!dc) return;
    const int brush = host::QORAGetControlEnabled(instance) ? BLACK_BRUSH : LTGRAY_BRUSH;
    gdi::Selection selected(dc, GetStockObject(brush));
    Polygon(dc, vertices, 3);
}
