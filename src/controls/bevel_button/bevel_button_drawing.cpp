#include "controls/bevel_button/bevel_button_drawing.h"

#include "controls/bevel_button/bevel_button_caption.h"
#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_font.h"
#include "controls/bevel_button/bevel_button_geometry.h"
#include "controls/popup_arrow/draw_popup_arrow.h"
#include "host/host_binding.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"
#include "theme/theme_binding.h"

namespace {

using namespace bevel_button;

const int kToolbarButtonPart = 1;
const COLORREF kPressedEdge = RGB(0x55, 0x55, 0x55);
const COLORREF kPressedCaption = RGB(0xFF, 0xFF, 0xFF);

// A graphics object taken from the host for one drawing, given back at the end.
class GraphicsLease {
public:
    GraphicsLease(ControlInstance instance, HostGraphics given)
        : graphics_(given ? given : host::QORAGetControlGraphics(instance)), taken_(given == nullptr) {}
    ~GraphicsLease() {
        if (taken_) host::QORAUnlockObject(graphics_);
    }
    GraphicsLease(const GraphicsLease&) = delete;
    GraphicsLease& operator=(const GraphicsLease&) = delete;
    HostGraphics Get() const { return graphics_; }

private:
    HostGraphics graphics_;
    bool taken_;
};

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
void DrawParentBackground(ControlInstance instance, HDC dc, const RECT& r) {
    HWND handle = host::QORAGetControlHandle(instance);
    HWND tab = support::EnclosingTabControl(handle);
    // The parent paints its whole background; only the button's part of it is wanted, and
    // where that cannot be cut out (GDI refused the region) none of it.
    gdi::ClipToRect onlyTheButton(dc, r);
    if (!onlyTheButton.InForce()) return;
    if (!tab) {
        theme::DrawThemeParentBackground(handle, dc, nullptr);
        return;
    }
    RECT tabRect = {0, 0, 0, 0};
    GetWindowRect(tab, &tabRect);
    POINT corner = {tabRect.left, tabRect.top};
    ScreenToClient(host::QORAGetWindowHandle(host::getControlWindow(instance)), &corner);
    RECT area = {corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
    theme::DrawThemeParentBackground(handle, dc, &area);
}

void DrawToolbarButton(ControlInstance instance, HDC dc, HTHEME_HANDLE theme, const BevelButtonData& d,
                       const RECT& r, const RECT& c) {
    const ThemedState state = ThemedButtonState(d.pressed != 0, d.Value != 0, d.hover != 0);
    if (state == kThemedNormal) DrawParentBackground(instance, dc, r);
    theme::DrawThemeBackground(theme, dc, kToolbarButtonPart, state, &c, nullptr);
}

struct Look {
    bool enabled;
    bool themed;
};

// Icon and caption, clipped to the content rectangle.
void DrawContent(HDC dc, const BevelButtonData& d, const Look& look, const RECT& r, const RECT& c,
                 const CaptionText& caption) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    const LONG textWidth = caption.Width(dc);

    const int32_t w = d.iconDescription.width;
    const int32_t h = d.iconDescription.height;
    const POINT icon = IconOrigin(c, w, h, d.IconAlign, d.IconDX, d.IconDY);
    if (d.Icon) {
        HostRect place = IconRect(icon, w, h, d.pressed != 0);
        host::drawPicturePrimitive(dc, d.Icon, &place, d.iconDescription.drawFlag);
    }

    CaptionLayout layout = {c, textWidth, metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading,
                            d.Icon != nullptr, icon, w, h, d.CaptionPlacement, d.CaptionAlign, d.CaptionDelta};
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
        SetTextColor(dc, d.pressed && !look.themed ? kPressedCaption : GetSysColor(COLOR_BTNTEXT));
    }
    if (d.pressed) OffsetRect(&place, 1, 1);
    caption.Draw(dc, place);
}

// The focus ring, 3 pixels inside the bounds. From two rings on it lies outside the content
// rectangle, so it is drawn once the content's clipping is gone, or it would be cut away.
// A ring that would be inverted is left out: GDI would draw it beside the bounds.
void DrawFocusRing(HDC dc, const BevelButtonData& d, const Look& look, const RECT& r) {
    if (!d.hasFocus || d.pressed || !look.enabled) return;
    const RECT focus = FocusRect(r);
    if (!IsRectEmpty(&focus)) DrawFocusRect(dc, &focus);
}

// The font, icon and caption inside the content rectangle. Without the DC's
// own clipping saved, or a region to clip with, they would spill out: they are left out.
void DrawClippedContent(HDC dc, const BevelButtonData& d, const Look& look, const HostRect& bounds, bool offscreen,
                        const RECT& r, const RECT& c, const text::StringRef& captionText) {
    gdi::ClipSave savedClip(dc);
    const RECT clip = ClipRect(c, bounds, offscreen);
    gdi::Region clipRegion(CreateRectRgnIndirect(&clip));
    if (!savedClip.Saved() || !clipRegion) return;
    SelectClipRgn(dc, clipRegion.Get());
    const gdi::Font font = CreateCaptionFont(
        {host::StringText(d.TextFont), d.TextSize, d.Bold != 0, d.Italic != 0, d.Underline != 0, host::QORAGetWin32Charset()});
    gdi::Selection selectedFont(dc, font.Get());
    DrawContent(dc, d, look, r, c, CaptionText(captionText));
}

void DrawMenuIndicator(ControlInstance instance, HostGraphics graphics, HDC dc, const BevelButtonData& d,
                       const Look& look, const RECT& r, const RECT& c, bool offscreen) {
    const MenuIndicator indicator = MenuIndicatorFor(c, d.HasMenu, look.themed);
    if (!IndicatorFits(indicator, r)) return;
    if (indicator.kind == MenuIndicator::kTriangle) {
        gdi::Selection brush(dc, GetStockObject(look.enabled ? BLACK_BRUSH : LTGRAY_BRUSH));
        Polygon(dc, indicator.vertices, 3);
    } else if (indicator.kind == MenuIndicator::kPopupArrow) {
        DrawPopupArrow(instance, graphics, indicator.arrow, indicator.facing, offscreen);
    }
}

void Paint(ControlInstance instance, HostGraphics graphics, HDC dc, const BevelButtonData& d, HostRect bounds,
           bool offscreen, const text::StringRef& captionText) {
    RECT r;
    SetRect(&r, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (IsRectEmpty(&r)) return;  // no pixel belongs to the button
    const HTHEME_HANDLE theme = bevelButtonTheme.Handle();
    const Look look = {host::QORAGetControlEnabled(instance), theme != nullptr && d.Bevel == kThemedBevel};
    const bool down = d.pressed || d.Value;
    gdi::Brush face = gdi::SolidBrush(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    RECT c = r;
    InflateRect(&c, -1, -1);

    if (!look.themed) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(look.enabled ? BLACK_BRUSH : DKGRAY_BRUSH)));
        if (look.enabled) c = DrawRings(dc, c, RingCount(d.Bevel, r), down);
        if (!IsRectEmpty(&c)) FillRect(dc, &c, face.Get());
    } else if (look.enabled && !IsRectEmpty(&c)) {
        DrawToolbarButton(instance, dc, theme, d, r, c);
    }

    // Inverted rectangles would be normalised by GDI and drawn outside the bounds.
    if (!IsRectEmpty(&c)) DrawClippedContent(dc, d, look, bounds, offscreen, r, c, captionText);
    DrawFocusRing(dc, d, look, r);
    DrawMenuIndicator(instance, graphics, dc, d, look, r, c, offscreen);
}

}  // namespace

void DrawBevelButton(ControlInstance instance, HostGraphics graphics, HostRect bounds, bool offscreen) {
    BevelButtonData& d = *BevelData(instance);
    const FoldedBevel folded = FoldBevel(d.Bevel, d.ButtonType);
    d.Bevel = folded.bevel;
    d.ButtonType = folded.buttonType;

    const text::StringRef caption = InterpretedCaption(d.Caption);
    GraphicsLease lease(instance, graphics);
    HDC dc = host::QORAGraphicsDC(lease.Get());
    if (!dc) return;  // nothing can be drawn
    Paint(instance, lease.Get(), dc, d, bounds, offscreen, caption);
}
