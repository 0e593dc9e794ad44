// Drawing of both arrow classes: the themed "Spin" buttons while the class theme is open,
// else two classic buttons in system colours inside a frame.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "theme/theme_binding.h"

namespace little_arrows {

struct LittleArrowsLook {
    int32_t pressedArrow;  // the button shown held down
    int32_t hoverArrow;    // the button under the pointer (themed form only)
    bool enabled;
    bool hasFocus;
    // A host redraw, which erases the control first: the themed form draws a pressed
    // button's partner too. The drawings of tracking and the key flash draw the pressed
    // button alone over what the other one shows.
    bool wholePair;
    HTHEME_HANDLE theme;  // the "Spin" handle, or null for the classic form
};

// Draws the arrows at the top-left of bounds, with the focus ring when the look has focus.
// Nothing is drawn outside the bounds: a control smaller than the arrows shows the part
// that fits, or nothing where GDI refuses the clipping.
void DrawLittleArrows(HDC dc, const RECT& bounds, const LittleArrowsLook& look);

}  // namespace little_arrows
