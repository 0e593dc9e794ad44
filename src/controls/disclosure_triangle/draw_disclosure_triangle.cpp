#include "controls/disclosure_triangle/draw_disclosure_triangle.h"

#include <vssym32.h>

#include "controls/disclosure_triangle/disclosure_triangle_geometry.h"
#include "support/focus_ring.h"
#include "support/gdi_guards.h"
#include "support/kept_inside.h"

namespace disclosure_triangle {
namespace {

// The "ExplorerBar" button of each Value and its states, by look.
struct GroupButton {
    int part;
    int normal, hot, pressed;
};

const GroupButton kGroupButtons[] = {
    {EBP_NORMALGROUPEXPAND, EBNGE_NORMAL, EBNGE_HOT, EBNGE_PRESSED},      // closed
    {EBP_NORMALGROUPCOLLAPSE, EBNGC_NORMAL, EBNGC_HOT, EBNGC_PRESSED},  // open
};

typedef DisclosureTriangleLook Look;

// Facing and the enabled state play no part here. Nothing is erased before a drawing, and
// a theme's expand buttons need not paint every pixel of the bounds, so the focus ring's
// dots are set, not inverted, in both forms: it shows however often it is drawn.
void DrawThemed(HDC dc, HTHEME_HANDLE handle, const RECT& bounds, const Look& look) {
    const GroupButton& button = kGroupButtons[look.open ? 1 : 0];
    const int state = look.pressed ? button.pressed : look.hover ? button.hot : button.normal;
    theme::DrawThemeBackground(handle, dc, button.part, state, &bounds, nullptr);
    if (look.hasFocus) {
        RECT ring = bounds;
        InflateRect(&ring, -1, -1);
        support::DrawSetFocusRing(dc, ring);
    }
}

void DrawLine(HDC dc, const POINT (&line)[2]) {
    MoveToEx(dc, line[0].x, line[0].y, nullptr);
    LineTo(dc, line[1].x, line[1].y);
}

// The outline uses whatever pen the DC holds. A pressed or disabled triangle is flat:
// shadow-coloured, without edge lines or focus ring.
void DrawClassic(HDC dc, const RECT& bounds, const Look& look) {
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
        support::DrawSetFocusRing(dc, bounds);
    }
}

}  // namespace

void DrawDisclosureTriangle(HDC dc, const RECT& bounds, const DisclosureTriangleLook& look) {
    if (!dc || bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
    if (look.theme) {
        // The themed button fills its bounds; below 2 x 2 the focus ring would turn round.
        support::DrawInside(dc, bounds, support::FillingFigure(bounds, 2, 2),
                            [&] { DrawThemed(dc, look.theme, bounds, look); });
        return;
    }
    const TriangleShape shape = ShapeFor(look.open, look.facing);
    support::DrawInside(dc, bounds, ClassicFigure(bounds, shape), [&] { DrawClassic(dc, bounds, look); });
}

}  // namespace disclosure_triangle
