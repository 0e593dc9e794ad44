/*
 * Draws the popup triangle from the top-left corner of the bounds, handing DrawInside the
 * triangle's own box to hold against those bounds.
 */
#include "controls/popup_arrow/draw_popup_arrow.h"

#include "support/kept_inside.h"
#include "support/popup_triangle.h"

namespace popup_arrow {

void DrawPopupArrow(HDC dc, const RECT& bounds, const PopupArrowLook& look) {
    const RECT box = support::PopupTriangleBox(look.facing, bounds.left, bounds.top);
    support::DrawInside(dc, bounds, box, [&] {
        support::DrawPopupTriangle(dc, look.facing, bounds.left, bounds.top, look.enabled);
    });
}

}  // namespace popup_arrow
