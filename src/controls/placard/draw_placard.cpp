#include "controls/placard/draw_placard.h"

#include <windows.h>

#include <stdint.h>

#include "support/gdi_guards.h"
#include "support/kept_inside.h"

namespace placard {
namespace {

const COLORREF kDisabledFill = RGB(0xEE, 0xEE, 0xEE);
const COLORREF kDisabledFrame = RGB(0x99, 0x99, 0x99);

// A panel of one pixel has an inverted inner rectangle, which must not be filled over
// the outline.
void FillInner(HDC dc, const RECT& inner, HBRUSH brush) {
    if (inner.right > inner.left && inner.bottom > inner.top) FillRect(dc, &inner, brush);
}

void DrawEnabled(HDC dc, const RECT& outer, const RECT& inner, bool value) {
    gdi::Brush fill = gdi::SolidBrush(GetSysColor(value ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    gdi::Pen light = gdi::SolidPen(GetSysColor(COLOR_BTNHIGHLIGHT));
    gdi::Pen dark = gdi::SolidPen(GetSysColor(value ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW));
    FrameRect(dc, &outer, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillInner(dc, inner, fill.Get());
    // The edges need an inner area at least one pixel wide and two high; a smaller panel
    // would have them run over its outline.
    const int32_t L = inner.left, T = inner.top, R = inner.right, B = inner.bottom;
    if (R - L < 1 || B - T < 2) return;
    gdi::Selection selected(dc, light.Get());
    MoveToEx(dc, L, B - 2, nullptr);
    LineTo(dc, L, T);
    LineTo(dc, R - 1, T);
    selected.Replace(dark.Get());
    MoveToEx(dc, R - 1, T + 1, nullptr);
    LineTo(dc, R - 1, B - 1);
    LineTo(dc, L, B - 1);
}

void DrawDisabled(HDC dc, const RECT& outer, const RECT& inner) {
    gdi::Brush fill = gdi::SolidBrush(kDisabledFill);
    gdi::Brush frame = gdi::SolidBrush(kDisabledFrame);
    FrameRect(dc, &outer, frame.Get());
    FillInner(dc, inner, fill.Get());
}

}  // namespace

void DrawPlacard(HDC dc, const RECT& bounds, const PlacardLook& look) {
    // The panel covers its bounds exactly; bounds of no size would have GDI swap their
    // sides and draw a panel outside them.
    support::DrawInside(dc, bounds, bounds, [&] {
        RECT inner = bounds;
        InflateRect(&inner, -1, -1);
        if (look.enabled) DrawEnabled(dc, bounds, inner, look.value);
        else DrawDisabled(dc, bounds, inner);
    });
}

}  // namespace placard
