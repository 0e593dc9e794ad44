// Painting a disclosure triangle: the expand or collapse button of the visual-styles
// class "ExplorerBar" while visual styles are active, otherwise the classic triangle in
// system colours.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "theme/theme_binding.h"

namespace disclosure_triangle {

struct DisclosureTriangleLook {
    int32_t facing;
    bool open;
    bool enabled;
    bool pressed;
    bool hover;
    bool hasFocus;
    // The "ExplorerBar" handle while visual styles are active, else null: the classic form
    // stands in where the theme has no such class, so the control never disappears.
    HTHEME_HANDLE theme;
};

// Draws the triangle over bounds, with the focus ring when the look has focus. Nothing
// outside bounds is touched (a short or narrow control shows the part that fits, or
// nothing where GDI refuses the clipping), and empty or inverted bounds draw nothing.
void DrawDisclosureTriangle(HDC dc, const RECT& bounds, const DisclosureTriangleLook& look);

}  // namespace disclosure_triangle
