// Where the parts of a bevel button go: pure functions of rectangles and property values.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "controls/bevel_button/bevel_button_values.h"
#include "host/host_types.h"

namespace bevel_button {

// Bevel values the button has no look for are folded before drawing: 3, 5 and 6 become 0;
// 7 becomes 0 and makes the button a toggle.
struct FoldedBevel {
    int32_t bevel;
    int32_t buttonType;
};
FoldedBevel FoldBevel(int32_t bevel, int32_t buttonType);

// Rings the classic look draws inside the frame for a (folded) Bevel value: Bevel + 1,
// one ring for the toolbar value 4, none for negative values. Rings stop at the first
// one whose lines would leave the bounds, so an outsized value neither runs away nor
// draws outside the bounds.
int RingCount(int32_t bevel, const RECT& bounds);

// State of the toolbar button part (TP_BUTTON) for the themed look: one of TS_NORMAL,
// TS_HOT, TS_PRESSED, TS_CHECKED and TS_HOTCHECKED.
int ThemedButtonState(bool pressed, bool value, bool hover);

// Top-left corner of an icon of w x h in content rectangle c, by IconAlign.
POINT IconOrigin(const RECT& c, int32_t w, int32_t h, int32_t iconAlign, int32_t iconDX, int32_t iconDY);

// What the caption's placement depends on.
struct CaptionLayout {
    RECT content;
    int32_t textWidth;   // the caption without its accelerator ampersands
    int32_t textHeight;  // ascent + descent + external leading
    bool hasIcon;
    POINT icon;          // IconOrigin, when hasIcon
    int32_t iconWidth;
    int32_t iconHeight;
    int32_t captionPlacement;
    int32_t captionAlign;
    int32_t captionDelta;
};
// Top-left corner of the caption.
POINT CaptionOrigin(const CaptionLayout& layout);

// The rectangle an icon is drawn into, in 16-bit host coordinates; one pixel right and
// down while pressed.
HostRect IconRect(POINT origin, int32_t w, int32_t h, bool pressed);

// The clip rectangle in device coordinates: the content rectangle moved by the graphics'
// shift from logical to device coordinates.
RECT ClipRect(const RECT& content, POINT deviceShift);

// The focus ring: the bounds shrunk by 3 on every side.
RECT FocusRect(const RECT& bounds);

// The menu indicator at the right of the content rectangle.
struct MenuIndicator {
    enum Kind { kNone, kTriangle, kPopupArrow } kind;
    POINT vertices[3];  // kTriangle (themed look)
    HostRect arrow;     // kPopupArrow (classic look)
    int32_t facing;     // kPopupArrow
};
MenuIndicator MenuIndicatorFor(const RECT& content, int32_t hasMenu, bool themed);
// True when every pixel of the indicator lies in the bounds. It may cover rings and the
// frame of a small button, as it is placed; a button too small for it even so goes
// without it rather than have it drawn over its neighbours.
bool IndicatorFits(const MenuIndicator& indicator, const RECT& bounds);

}  // namespace bevel_button
