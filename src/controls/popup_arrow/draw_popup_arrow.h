// The popup arrow: the popup triangle of its facing hanging from the top-left corner of
// its bounds.
#pragma once

#include <windows.h>

#include <stdint.h>

namespace popup_arrow {

struct PopupArrowLook {
    int32_t facing;  // support::PopupFacing; other values draw nothing
    bool enabled;
};

// Draws the arrow at the top-left corner of bounds. Nothing lands outside the bounds: a
// control too small for the triangle shows the part that fits, or nothing where GDI
// refuses the clipping.
void DrawPopupArrow(HDC dc, const RECT& bounds, const PopupArrowLook& look);

}  // namespace popup_arrow
