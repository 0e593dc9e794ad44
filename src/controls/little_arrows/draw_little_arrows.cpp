#include "controls/little_arrows/draw_little_arrows.h"

#include <windows.h>

#include <vssym32.h>

#include "controls/little_arrows/little_arrows_data.h"
#include "controls/little_arrows/little_arrows_geometry.h"
#include "support/focus_ring.h"
#include "support/gdi_guards.h"
#include "support/kept_inside.h"

namespace little_arrows {
namespace {

// ---- The focus ring ---------------------------------------------------------------------

// Each drawing draws the whole ring one way, so that it shows the same however many
// drawings land on a surface nothing erases. An inverting ring is right only where the
// drawing has just repainted every pixel under it: otherwise the second drawing's ring
// takes the first one's dots away again. The themed buttons leave the divider row (and
// whatever their images do not cover) alone, so the themed ring is always drawn with set
// dots; the classic drawing repaints its whole 13 x 23 area, so the classic ring inverts
// as long as it lies in there and is drawn with set dots once it reaches beyond.
void DrawFocusRing(HDC dc, const RECT& bounds, bool themed) {
    RECT ring = bounds;
    const int inset = themed ? 1 : 2;
    InflateRect(&ring, -inset, -inset);
    const bool repainted = ring.right <= bounds.left + kArrowsWidth && ring.bottom <= bounds.top + kArrowsHeight;
    if (!themed && repainted) DrawFocusRect(dc, &ring);
    else support::DrawSetFocusRing(dc, ring);
}

// ---- Themed form ------------------------------------------------------------------------

// The theme's part and states of each button.
struct SpinButton {
    int32_t arrow;
    int part;
    int normal, hot, pressed, disabled;
    RECT (*rect)(const RECT& bounds);
};

const SpinButton kSpinButtons[] = {
    {kUpperArrow, SPNP_UP, UPS_NORMAL, UPS_HOT, UPS_PRESSED, UPS_DISABLED, UpperButtonRect},
    {kLowerArrow, SPNP_DOWN, DNS_NORMAL, DNS_HOT, DNS_PRESSED, DNS_DISABLED, LowerButtonRect},
};

// The state a button shows in a look, or 0 where the look leaves it as it is: beside a
// pressed button in a drawing made during tracking.
int SpinState(const SpinButton& button, const LittleArrowsLook& look) {
    if (!look.enabled) return button.disabled;
    if (look.pressedArrow == button.arrow) return button.pressed;
    if (look.pressedArrow != kNoArrow && !look.wholePair) return 0;
    return look.hoverArrow == button.arrow ? button.hot : button.normal;
}

void DrawThemedArrows(HDC dc, const RECT& bounds, const LittleArrowsLook& look) {
    for (const SpinButton& button : kSpinButtons) {
        const int state = SpinState(button, look);
        if (!state) continue;
        const RECT rect = button.rect(bounds);
        theme::DrawThemeBackground(look.theme, dc, button.part, state, &rect, nullptr);
    }
    if (look.hasFocus && look.enabled) DrawFocusRing(dc, bounds, true);
}

// ---- Classic form -----------------------------------------------------------------------

// One button, in offsets from the top-left of the bounds. The two differ by a pixel: the
// lower button's top edge stops one column short and its right edge one row lower.
struct ClassicButton {
    int32_t arrow;
    RECT fill;
    POINT topLeftEdge[3];
    POINT bottomRightEdge[3];
    POINT glyph[3];  // the arrow when released; pressed it moves one pixel right and down
};

const ClassicButton kClassicButtons[] = {
    {kUpperArrow, {1, 1, 12, 11}, {{1, 9}, {1, 1}, {11, 1}}, {{2, 10}, {11, 10}, {11, 1}}, {{3, 7}, {6, 4}, {9, 7}}},
    {kLowerArrow, {1, 12, 12, 22}, {{1, 20}, {1, 12}, {10, 12}}, {{2, 21}, {11, 21}, {11, 13}},
     {{3, 15}, {6, 18}, {9, 15}}},
};

struct EdgeColours {
    COLORREF topLeft;
    COLORREF bottomRight;
};

EdgeColours EdgesFor(bool enabled, bool pressed) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    if (!enabled) return {face, face};
    if (pressed) return {shadow, face};
    return {GetSysColor(COLOR_BTNHIGHLIGHT), shadow};
}

void DrawEdgeLine(HDC dc, const RECT& bounds, COLORREF colour, const POINT (&points)[3]) {
    gdi::Pen pen = gdi::SolidPen(colour);
    gdi::Selection selected(dc, pen.Get());
    MoveToEx(dc, bounds.left + points[0].x, bounds.top + points[0].y, nullptr);
    for (int i = 1; i < 3; ++i) LineTo(dc, bounds.left + points[i].x, bounds.top + points[i].y);
}

void DrawClassicButton(HDC dc, const RECT& bounds, const ClassicButton& button, int32_t pressedArrow,
                       bool enabled) {
    const bool pressed = pressedArrow == button.arrow;
    {
        gdi::Brush face = gdi::SolidBrush(GetSysColor(COLOR_BTNFACE));
        RECT fill = button.fill;
        OffsetRect(&fill, bounds.left, bounds.top);
        FillRect(dc, &fill, face.Get());
    }
    const EdgeColours edges = EdgesFor(enabled, pressed);
    DrawEdgeLine(dc, bounds, edges.topLeft, button.topLeftEdge);
    DrawEdgeLine(dc, bounds, edges.bottomRight, button.bottomRightEdge);

    const int shift = pressed ? 1 : 0;
    POINT glyph[3];
    for (int i = 0; i < 3; ++i)
        glyph[i] = {bounds.left + button.glyph[i].x + shift, bounds.top + button.glyph[i].y + shift};
    // The arrow is outlined with the pen the DC holds, enabled or not; only the fill of a
    // disabled one is light grey, as the popup arrow and the triangle do.
    gdi::Selection brushSelected(dc, GetStockObject(enabled ? BLACK_BRUSH : LTGRAY_BRUSH));
    Polygon(dc, glyph, 3);
}

void DrawClassicArrows(HDC dc, const RECT& bounds, const LittleArrowsLook& look) {
    const bool enabled = look.enabled;
    RECT frame = {bounds.left, bounds.top, bounds.left + kArrowsWidth, bounds.top + kArrowsHeight};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(enabled ? BLACK_BRUSH : DKGRAY_BRUSH)));
    MoveToEx(dc, bounds.left, bounds.top + kDividerRow, nullptr);
    LineTo(dc, bounds.left + kArrowsWidth - 1, bounds.top + kDividerRow);
    for (const ClassicButton& button : kClassicButtons)
        DrawClassicButton(dc, bounds, button, look.pressedArrow, enabled);
    if (look.hasFocus && enabled) DrawFocusRing(dc, bounds, false);
}

}  // namespace

void DrawLittleArrows(HDC dc, const RECT& bounds, const LittleArrowsLook& look) {
    if (!dc) return;
    // The arrows keep their size whatever the bounds. The focus rings lie inside bounds
    // that hold the arrows.
    const RECT arrows = {bounds.left, bounds.top, bounds.left + kArrowsWidth, bounds.top + kArrowsHeight};
    support::DrawInside(dc, bounds, arrows, [&] {
        if (look.theme) DrawThemedArrows(dc, bounds, look);
        else DrawClassicArrows(dc, bounds, look);
    });
}

}  // namespace little_arrows
