#include "controls/bevel_button/bevel_button_geometry.h"

#include <vssym32.h>

#include "support/popup_triangle.h"

namespace bevel_button {
namespace {

// Property values are the host's 32-bit integers; positions wrap as 32-bit values do.
LONG Wrap(int64_t value) { return static_cast<LONG>(static_cast<uint32_t>(value)); }

// Halves toward zero, as the placement rules ask.
int64_t Half(int64_t value) { return value / 2; }

int64_t Width(const RECT& r) { return int64_t(r.right) - r.left; }
int64_t Height(const RECT& r) { return int64_t(r.bottom) - r.top; }

}  // namespace

FoldedBevel FoldBevel(int32_t bevel, int32_t buttonType) {
    switch (bevel) {
    case Bevel::OneRing3:
    case Bevel::OneRing5:
    case Bevel::OneRing6:
        return {Bevel::OneRing, buttonType};
    case Bevel::OneRingToggle:
        return {Bevel::OneRing, ButtonType::Toggle};
    default:
        return {bevel, buttonType};
    }
}

namespace {

// The smallest rectangle holding the pixels of some lines; empty while it holds none.
struct PixelBox {
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;

    // A horizontal or vertical LineTo from one point to the other: every pixel but the end
    // one, none when the points are the same.
    void AddLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        if (x0 == x1 && y0 == y1) return;
        const int64_t lastX = x0 < x1 ? x1 - 1 : x0 > x1 ? x1 + 1 : x1;
        const int64_t lastY = y0 < y1 ? y1 - 1 : y0 > y1 ? y1 + 1 : y1;
        Add(x0, y0);
        Add(lastX, lastY);
    }
    void Add(int64_t x, int64_t y) {
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    bool Inside(const RECT& r) const {
        return left > right || (left >= r.left && right < r.right && top >= r.top && bottom < r.bottom);
    }
};

// True when every pixel of the ring drawn on the bounds shrunk by `inset` lies in the
// bounds, up or down: its light and dark edges and the dark grey line of the down look.
bool RingFits(const RECT& bounds, int64_t inset) {
    const int64_t l = bounds.left + inset, t = bounds.top + inset;
    const int64_t r = bounds.right - inset, b = bounds.bottom - inset;
    PixelBox box;
    box.AddLine(l, b - 1, l, t);
    box.AddLine(l, t, r, t);
    box.AddLine(l + 1, b - 1, r - 1, b - 1);
    box.AddLine(r - 1, b - 1, r - 1, t);
    box.AddLine(l, b, l, t);
    return box.Inside(bounds);
}

}  // namespace

int RingCount(int32_t bevel, const RECT& bounds) {
    const int64_t rings = bevel == Bevel::Toolbar ? 0 : bevel;
    if (rings < 0 || Width(bounds) <= 0 || Height(bounds) <= 0) return 0;
    // Ring i is drawn on the bounds shrunk by i + 1. Rings go on while they fit in the
    // bounds; past that, lines would leave them, so an outsized value stops there (after
    // at most as many rings as the bounds have pixels across).
    int count = 0;
    while (count < rings + 1 && RingFits(bounds, count + 1)) ++count;
    return count;
}

int ThemedButtonState(bool pressed, bool value, bool hover) {
    // By Value, then by hover; a press shows over both.
    static const int kStates[2][2] = {{TS_NORMAL, TS_HOT}, {TS_CHECKED, TS_HOTCHECKED}};
    return pressed ? TS_PRESSED : kStates[value ? 1 : 0][hover ? 1 : 0];
}

POINT IconOrigin(const RECT& c, int32_t w, int32_t h, int32_t iconAlign, int32_t iconDX, int32_t iconDY) {
    const int64_t left = c.left + int64_t(iconDX);
    const int64_t right = c.right - int64_t(w) - iconDX;
    const int64_t top = c.top + int64_t(iconDY);
    const int64_t bottom = c.bottom - int64_t(h) - iconDY;
    int64_t x = c.left + Half(Width(c) - w);
    int64_t y = c.top + Half(Height(c) - h);
    switch (iconAlign) {
    case IconAlign::FlushLeft:
    case IconAlign::Left: x = left; break;
    case IconAlign::Right: x = right; break;
    case IconAlign::Top: y = top; break;
    case IconAlign::Bottom: y = bottom; break;
    case IconAlign::TopLeft: x = left; y = top; break;
    case IconAlign::BottomLeft: x = left; y = bottom; break;
    case IconAlign::TopRight: x = right; y = top; break;
    case IconAlign::BottomRight: x = right; y = bottom; break;
    default: break;  // IconAlign::Center and every other value
    }
    POINT p = {Wrap(x), Wrap(y)};
    return p;
}

POINT CaptionOrigin(const CaptionLayout& l) {
    const RECT& c = l.content;
    int64_t tx = c.left + Half(Width(c) - l.textWidth);
    int64_t ty = c.top + Half(Height(c) - l.textHeight);
    const bool besideIcon = l.hasIcon && (l.captionPlacement == CaptionPlacement::RightOfIcon ||
                                          l.captionPlacement == CaptionPlacement::LeftOfIcon);
    if (l.hasIcon) {
        switch (l.captionPlacement) {
        case CaptionPlacement::RightOfIcon: tx = int64_t(l.icon.x) + l.iconWidth + l.captionDelta; break;
        case CaptionPlacement::LeftOfIcon: tx = int64_t(l.icon.x) - l.textWidth - l.captionDelta; break;
        case CaptionPlacement::BelowIcon: ty = int64_t(l.icon.y) + l.iconHeight + 2; break;
        case CaptionPlacement::AboveIcon: ty = int64_t(l.icon.y) - l.textHeight - 2; break;
        default: break;
        }
    }
    if (!besideIcon) {
        switch (l.captionAlign) {
        case CaptionAlign::FlushLeft:
        case CaptionAlign::Left: tx = c.left + int64_t(l.captionDelta); break;
        case CaptionAlign::FlushRight: tx = c.right - int64_t(l.textWidth) - l.captionDelta; break;
        default: break;  // CaptionAlign::Center and every other value
        }
    }
    POINT p = {Wrap(tx), Wrap(ty)};
    return p;
}

HostRect IconRect(POINT origin, int32_t w, int32_t h, bool pressed) {
    const int shift = pressed ? 1 : 0;
    HostRect r;
    r.top = static_cast<int16_t>(static_cast<int16_t>(origin.y) + shift);
    r.left = static_cast<int16_t>(static_cast<int16_t>(origin.x) + shift);
    r.bottom = static_cast<int16_t>(static_cast<int16_t>(int64_t(origin.y) + h) + shift);
    r.right = static_cast<int16_t>(static_cast<int16_t>(int64_t(origin.x) + w) + shift);
    return r;
}

RECT ClipRect(const RECT& content, POINT deviceShift) {
    RECT r = content;
    OffsetRect(&r, deviceShift.x, deviceShift.y);
    return r;
}

RECT FocusRect(const RECT& bounds) {
    RECT r = bounds;
    InflateRect(&r, -3, -3);
    return r;
}

MenuIndicator MenuIndicatorFor(const RECT& c, int32_t hasMenu, bool themed) {
    MenuIndicator m = {};
    m.kind = MenuIndicator::kNone;
    const LONG middle = Wrap(c.top + Half(Height(c)));
    auto cut = [](int64_t v) { return static_cast<int16_t>(v); };
    if (hasMenu == HasMenu::MenuBelow) {
        if (themed) {
            m.kind = MenuIndicator::kTriangle;
            m.vertices[0] = {c.right - 10, middle - 1};
            m.vertices[1] = {c.right - 6, middle - 1};
            m.vertices[2] = {c.right - 8, middle + 1};
        } else {
            m.kind = MenuIndicator::kPopupArrow;
            m.arrow = {cut(int64_t(c.bottom) - 6), cut(int64_t(c.right) - 10), cut(c.bottom), cut(c.right)};
            m.facing = named_values::PopupFacing::LargeDown;
        }
    } else if (hasMenu == HasMenu::MenuRight) {
        if (themed) {
            m.kind = MenuIndicator::kTriangle;
            m.vertices[0] = {c.right - 8, middle - 2};
            m.vertices[1] = {c.right - 6, middle};
            m.vertices[2] = {c.right - 8, middle + 2};
        } else {
            m.kind = MenuIndicator::kPopupArrow;
            m.arrow = {cut(int64_t(c.bottom) - 10), cut(int64_t(c.right) - 6), cut(c.bottom), cut(c.right)};
            m.facing = named_values::PopupFacing::LargeRight;
        }
    }
    return m;
}

bool IndicatorFits(const MenuIndicator& indicator, const RECT& bounds) {
    POINT vertices[3];
    switch (indicator.kind) {
    case MenuIndicator::kTriangle:
        for (int i = 0; i < 3; ++i) vertices[i] = indicator.vertices[i];
        break;
    case MenuIndicator::kPopupArrow:
        if (!support::PopupTriangleVertices(indicator.facing, indicator.arrow.left, indicator.arrow.top, vertices)) return false;
        break;
    default:
        return false;
    }
    // A triangle's outline and fill lie within the box of its vertices.
    for (const POINT& p : vertices)
        if (p.x < bounds.left || p.x >= bounds.right || p.y < bounds.top || p.y >= bounds.bottom) return false;
    return true;
}

}  // namespace bevel_button
