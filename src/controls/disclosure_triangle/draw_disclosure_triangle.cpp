#include "controls/disclosure_triangle/draw_disclosure_triangle.h"

#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "controls/disclosure_triangle/disclosure_triangle_geometry.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"
#include "theme/theme_binding.h"

namespace disclosure_triangle {
namespace {

// "ExplorerBar" parts and states.
enum { kCollapseButton = 6, kExpandButton = 7 };
enum { kNormal = 1, kHot = 2, kPressed = 3 };

struct Look {
    int32_t facing;
    bool open;
    bool enabled;
    bool pressed;
    bool hover;
    bool hasFocus;
};

// The focus ring: the system's dotted focus rectangle as it shows on the button face, its
// dots set rather than inverted. Nothing is erased before a drawing, so an inverting ring
// drawn over the dots of the previous one would take them away again: the ring must show
// whenever the control has focus, however often it is drawn. The dots are those of the
// system's alternate-pixel pen around the rectangle, in the colour inverting the face gives.
void DrawDottedRing(HDC dc, const RECT& ring) {
    if (IsRectEmpty(&ring)) return;
    LOGBRUSH dots = {BS_SOLID, GetSysColor(COLOR_BTNFACE) ^ 0x00FFFFFF, 0};
    gdi::Pen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &dots, 0, nullptr));
    if (!pen) return;
    gdi::Selection selectedPen(dc, pen.Get());
    gdi::Selection selectedBrush(dc, GetStockObject(NULL_BRUSH));
    const int mode = SetROP2(dc, R2_COPYPEN);
    Rectangle(dc, ring.left, ring.top, ring.right, ring.bottom);
    if (mode) SetROP2(dc, mode);
}

// Facing and the enabled state play no part here.
void DrawThemed(HDC dc, HTHEME_HANDLE handle, const RECT& bounds, const Look& look) {
    const int part = look.open ? kCollapseButton : kExpandButton;
    const int state = look.pressed ? kPressed : look.hover ? kHot : kNormal;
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

}  // namespace disclosure_triangle

void DrawDisclosureTriangle(ControlInstance instance, HostGraphics graphics, const HostRect& bounds, int32_t facing,
                            bool open, bool enabled, bool pressed, bool offscreen, bool hover) {
    using namespace disclosure_triangle;
    HDC dc = host::QORAGraphicsDC(graphics);
    if (!dc || bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
    const DisclosureTriangleData* data = InstanceData<DisclosureTriangleData>(instance, DisclosureTriangleDefinition);
    const Look look = {facing, open, enabled, pressed, hover, data->hasFocus != 0};
    const RECT rect = support::ToRect(bounds);
    // A short or narrow control shows the part of the triangle that fits.
    gdi::ClipToRect clip(dc, rect);
    const bool themed = theme::IsThemeActive();
    HTHEME_HANDLE handle = disclosureTriangleTheme.Handle();
    if (themed && handle) DrawThemed(dc, handle, rect, look);
    else DrawClassic(dc, bounds, look);
}
