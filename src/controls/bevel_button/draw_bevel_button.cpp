#include "controls/bevel_button/draw_bevel_button.h"

#include <vssym32.h>

#include "controls/bevel_button/bevel_button_caption.h"
#include "controls/bevel_button/bevel_button_geometry.h"
#include "support/gdi_guards.h"
#include "support/popup_triangle.h"

namespace bevel_button {
namespace {

const COLORREF kPressedEdge = RGB(0x55, 0x55, 0x55);
const COLORREF kPressedCaption = RGB(0xFF, 0xFF, 0xFF);

void Line(HDC dc, COLORREF colour, POINT from, POINT via, POINT to) {
    gdi::Pen pen = gdi::SolidPen(colour);
    gdi::Selection selected(dc, pen.Get());
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, via.x, via.y);
    LineTo(dc, to.x, to.y);
}

// Classic rings inside the frame, lit from the top left (or sunken when down); returns
// the content rectangle they leave.
RECT DrawRings(HDC dc, RECT c, int rings, bool down) {
    for (int i = 0; i < rings; ++i) {
        Line(dc, GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT), {c.left, c.bottom - 1}, {c.left, c.top},
             {c.right, c.top});
        gdi::Pen dark = gdi::SolidPen(GetSysColor(down ? COLOR_BTNFACE : COLOR_BTNSHADOW));
        gdi::Selection selected(dc, dark.Get());
        MoveToEx(dc, c.left + 1, c.bottom - 1, nullptr);
        LineTo(dc, c.right - 1, c.bottom - 1);
        LineTo(dc, c.right - 1, c.top);
        if (down) Line(dc, kPressedEdge, {c.left, c.bottom}, {c.left, c.top}, {c.right, c.top});
        InflateRect(&c, -1, -1);
    }
    return c;
}

// The parent's background under a toolbar button in its normal state. Inside a tab
// control the area is taken at the tab control's place in the host window.
void DrawParentBackground(const ParentBackground& parent, HDC dc, const RECT& r) {
    // The parent paints its whole background; only the button's part of it is wanted, and
    // where that cannot be cut out (GDI refused the region) none of it.
    gdi::ClipToRect onlyTheButton(dc, r);
    if (!onlyTheButton.InForce()) return;
    if (!parent.tab) {
        theme::DrawThemeParentBackground(parent.control, dc, nullptr);
        return;
    }
    RECT tabRect = {0, 0, 0, 0};
    GetWindowRect(parent.tab, &tabRect);
    POINT corner = {tabRect.left, tabRect.top};
    ScreenToClient(parent.hostWindow, &corner);
    RECT area = {corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
    theme::DrawThemeParentBackground(parent.control, dc, &area);
}

void DrawToolbarButton(HDC dc, const BevelButtonLook& look, const RECT& r, const RECT& c) {
    const int state = ThemedButtonState(look.pressed, look.value, look.hover);
    if (state == TS_NORMAL) DrawParentBackground(look.parent, dc, r);
    theme::DrawThemeBackground(look.theme, dc, TP_BUTTON, state, &c, nullptr);
}

// Icon and caption, clipped to the content rectangle.
void DrawContent(HDC dc, const BevelButtonLook& look, const RECT& r, const RECT& c, const CaptionText& caption) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    const LONG textWidth = caption.Width(dc);

    const support::PictureLook& iconLook = look.icon;
    const int32_t w = iconLook.width;
    const int32_t h = iconLook.height;
    const POINT icon = IconOrigin(c, w, h, look.iconAlign, look.iconDX, look.iconDY);
    if (iconLook.picture) {
        HostRect place = IconRect(icon, w, h, look.pressed);
        iconLook.draw(dc, iconLook.picture, &place, iconLook.drawFlag);
    }

    CaptionLayout layout = {c,         textWidth,        metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading,
                            iconLook.picture != nullptr, icon, w, h, look.captionPlacement, look.captionAlign,
                            look.captionDelta};
    const POINT origin = CaptionOrigin(layout);
    RECT place = {origin.x, origin.y, r.right, r.bottom};

    gdi::TextState restored(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, 0);
    if (!look.enabled) {
        // Embossed: a highlight copy one pixel right and down under the shadow-coloured text.
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        RECT emboss = place;
        emboss.left += 1;
        emboss.top += 1;
        caption.Draw(dc, emboss);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, look.pressed && !look.theme ? kPressedCaption : GetSysColor(COLOR_BTNTEXT));
    }
    if (look.pressed) OffsetRect(&place, 1, 1);
    caption.Draw(dc, place);
}

// The focus ring, 3 pixels inside the bounds. From two rings on it lies outside the content
// rectangle, so it is drawn once the content's clipping is gone, or it would be cut away.
// A ring that would be inverted is left out: GDI would draw it beside the bounds.
void DrawFocusRing(HDC dc, const BevelButtonLook& look, const RECT& r) {
    if (!look.hasFocus || look.pressed || !look.enabled) return;
    const RECT focus = FocusRect(r);
    if (!IsRectEmpty(&focus)) DrawFocusRect(dc, &focus);
}

// The font, icon and caption inside the content rectangle. Without the DC's
// own clipping saved, or a region to clip with, they would spill out: they are left out.
void DrawClippedContent(HDC dc, const BevelButtonLook& look, const RECT& r, const RECT& c) {
    gdi::ClipSave savedClip(dc);
    const RECT clip = ClipRect(c, look.deviceShift);
    gdi::Region clipRegion(CreateRectRgnIndirect(&clip));
    if (!savedClip.Saved() || !clipRegion) return;
    SelectClipRgn(dc, clipRegion.Get());
    const gdi::Font font = CreateCaptionFont(look.font);
    gdi::Selection selectedFont(dc, font.Get());
    DrawContent(dc, look, r, c, CaptionText(look.caption));
}

void DrawMenuIndicator(HDC dc, const BevelButtonLook& look, const RECT& r, const RECT& c) {
    const MenuIndicator indicator = MenuIndicatorFor(c, look.hasMenu, look.theme != nullptr);
    if (!IndicatorFits(indicator, r)) return;
    if (indicator.kind == MenuIndicator::kTriangle) {
        gdi::Selection brush(dc, GetStockObject(look.enabled ? BLACK_BRUSH : LTGRAY_BRUSH));
        Polygon(dc, indicator.vertices, 3);
    } else if (indicator.kind == MenuIndicator::kPopupArrow) {
        support::DrawPopupTriangle(dc, indicator.facing, indicator.arrow.left, indicator.arrow.top, look.enabled);
    }
}

}  // namespace

void DrawBevelButton(HDC dc, const RECT& r, const BevelButtonLook& look) {
    if (IsRectEmpty(&r)) return;  // no pixel belongs to the button
    const bool down = look.pressed || look.value;
    gdi::Brush face = gdi::SolidBrush(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    RECT c = r;
    InflateRect(&c, -1, -1);

    if (!look.theme) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(look.enabled ? BLACK_BRUSH : DKGRAY_BRUSH)));
        if (look.enabled) c = DrawRings(dc, c, RingCount(look.bevel, r), down);
        if (!IsRectEmpty(&c)) FillRect(dc, &c, face.Get());
    } else if (look.enabled && !IsRectEmpty(&c)) {
        DrawToolbarButton(dc, look, r, c);
    }

    // Inverted rectangles would be normalised by GDI and drawn outside the bounds.
    if (!IsRectEmpty(&c)) DrawClippedContent(dc, look, r, c);
    DrawFocusRing(dc, look, r);
    DrawMenuIndicator(dc, look, r, c);
}

}  // namespace bevel_button
