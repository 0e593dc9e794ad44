#include "controls/disclosure_triangle/draw_disclosure_triangle.h"

#include <vssym32.h>

#include "controls/disclosure_triangle/disclosure_triangle_geometry.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"
#include "support/kept_inside.h"

namespace disclosure_triangle {
namespace {

int CollapseState(const DisclosureTriangleLook& look) {
    return look.pressed ? EBNGC_PRESSED : look.hover ? EBNGC_HOT : EBNGC_NORMAL;
}

int ExpandState(const DisclosureTriangleLook& look) {
    return look.pressed ? EBNGE_PRESSED : look.hover ? EBNGE_HOT : EBNGE_NORMAL;
}

typedef DisclosureTriangleLook Look;

// Every other pixel of the ring, one by one, from its top-left corner on: the same dots
// where no alternate-pixel pen can be had. Windows 95, 98 and Me have no such pen style,
// and GDI refuses any pen when the process is out of handles; the ring must show anyway.
void SetRingDots(HDC dc, const RECT& ring, COLORREF colour) {
    const int phase = (ring.left + ring.top) & 1;
    for (int x = ring.left; x < ring.right; ++x) {
        if (((x + ring.top) & 1) == phase) SetPixelV(dc, x, ring.top, colour);
        if (((x + ring.bottom - 1) & 1) == phase) SetPixelV(dc, x, ring.bottom - 1, colour);
    }
    for (int y = ring.top + 1; y < ring.bottom - 1; ++y) {
        if (((ring.left + y) & 1) == phase) SetPixelV(dc, ring.left, y, colour);
        if (((ring.right - 1 + y) & 1) == phase) SetPixelV(dc, ring.right - 1, y, colour);
    }
}

// The focus ring: the system's dotted focus rectangle as it shows on the button face, its
// dots set rather than inverted. Nothing is erased before a drawing, so an inverting ring
// drawn over the dots of the previous one would take them away again: the ring must show
// whenever the control has focus, however often it is drawn. The dots are those of the
// system's alternate-pixel pen around the rectangle, in the colour inverting the face gives.
void DrawDottedRing(HDC dc, const RECT& ring) {
    if (IsRectEmpty(&ring)) return;
    const COLORREF colour = GetSysColor(COLOR_BTNFACE) ^ 0x00FFFFFF;
    LOGBRUSH dots = {BS_SOLID, colour, 0};
    gdi::Pen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &dots, 0, nullptr));
    if (!pen) {
        SetRingDots(dc, ring, colour);
        return;
    }
    gdi::Selection selectedPen(dc, pen.Get());
    gdi::Selection selectedBrush(dc, GetStockObject(NULL_BRUSH));
    const int mode = SetROP2(dc, R2_COPYPEN);
    Rectangle(dc, ring.left, ring.top, ring.right, ring.bottom);
    if (mode) SetROP2(dc, mode);
}

// Facing and the enabled state play no part here.
void DrawThemed(HDC dc, HTHEME_HANDLE handle, const RECT& bounds, const Look& look) {
    const int part = look.open ? EBP_NORMALGROUPCOLLAPSE : EBP_NORMALGROUPEXPAND;
    const int state = look.open ? CollapseState(look) : ExpandState(look);
    theme::DrawThemeBackground(handle, dc, part, state, &bounds, nullptr);
    if (look.hasFocus) {
        RECT ring = bounds;
        InflateRect(&ring, -1, -1);
        DrawDottedRing(dc, ring);
    }
}

void DrawLine(HDC dc, const POINT (&line)[2]) {
    MoveToEx(dc, line[0].x, line[0].y, nullptr);
    LineTo(dc, line[1].x, line[1].y);
}

// The outline uses whatever pen the DC holds. A pressed or disabled triangle is flat:
// shadow-coloured, without edge lines or focus ring.
void DrawClassic(HDC dc, const HostRect& bounds, const Look& look) {
    const ClassicGeometry g = ClassicGeometryFor(bounds, ShapeFor(look.open, look.facing));
    const bool raised = look.enabled && !look.pressed;
    {
        gdi::Brush fill = gdi::SolidBrush(GetSysColor(raised ? COLOR_BTNFACE : COLOR_BTNSHADOW));
        gdi::Selection selected(dc, fill.Get());
        Polygon(dc, g.triangle, 3);
    }
    if (!raised) return;
    {
        gdi::Pen highlight = gdi::SolidPen(GetSysColor(COLOR_BTNHIGHLIGHT));
        gdi::Selection selected(dc, highlight.Get());
        DrawLine(dc, g.highlight);
    }
    gdi::Pen shadow = gdi::SolidPen(GetSysColor(COLOR_BTNSHADOW));
    gdi::Selection selected(dc, shadow.Get());
    DrawLine(dc, g.shadow);
    if (look.hasFocus) {
        DrawDottedRing(dc, support::ToRect(bounds));
    }
}

}  // namespace

void DrawDisclosureTriangle(HDC dc, const RECT& rect, const DisclosureTriangleLook& look) {
    if (!dc || rect.right <= rect.left || rect.bottom <= rect.top) return;
    const HostRect bounds = {static_cast<int16_t>(rect.top), static_cast<int16_t>(rect.left),
                             static_cast<int16_t>(rect.bottom), static_cast<int16_t>(rect.right)};
    if (look.theme) {
        // The themed button fills its bounds; below 2 x 2 the focus ring would turn round.
        support::DrawInside(dc, rect, support::FillingFigure(rect, 2, 2), [&] { DrawThemed(dc, look.theme, rect, look); });
        return;
    }
    const TriangleShape shape = ShapeFor(look.open, look.facing);
    support::DrawInside(dc, rect, ClassicFigure(bounds, shape), [&] { DrawClassic(dc, bounds, look); });
}

}  // namespace disclosure_triangle
