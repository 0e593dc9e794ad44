// Painting of a bevel button: bevel rings or the themed toolbar button, face, icon,
// caption, focus ring and menu indicator, all from one look.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "controls/bevel_button/bevel_button_font.h"
#include "support/picture_drawing.h"
#include "text/string_ref.h"
#include "theme/theme_binding.h"

namespace bevel_button {

// The parent's background under the themed button in its normal state: the control's
// window, and inside a tab control the tab control and the host window whose client
// coordinates place it.
struct ParentBackground {
    HWND control;
    HWND tab;
    HWND hostWindow;
};

struct BevelButtonLook {
    bool enabled;
    // The "Toolbar" handle when the button shows the themed look (toolbar Bevel while
    // visual styles are open), else null for the classic rings.
    HTHEME_HANDLE theme;
    bool pressed;
    bool value;
    bool hover;
    bool hasFocus;
    int32_t bevel;  // folded
    int32_t hasMenu;
    support::PictureLook icon;
    int32_t iconAlign, iconDX, iconDY;
    int32_t captionPlacement, captionAlign, captionDelta;
    CaptionFontSpec font;
    text::StringRef caption;
    ParentBackground parent;  // asked for only where the themed normal state shows it
    POINT deviceShift;        // logical to device coordinates, for the content's clip region
};

// Draws the button over bounds; nothing lands outside them.
void DrawBevelButton(HDC dc, const RECT& bounds, const BevelButtonLook& look);

}  // namespace bevel_button
