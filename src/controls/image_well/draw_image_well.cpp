#include "controls/image_well/draw_image_well.h"

#include "support/gdi_guards.h"
#include "support/kept_inside.h"

namespace image_well {
namespace {

const COLORREF kRimShadow = RGB(0x99, 0x99, 0x99);

void DrawRim(HDC dc, const RECT& b) {
    gdi::Pen grey = gdi::SolidPen(kRimShadow);
    gdi::Selection greySelected(dc, grey.Get());
    MoveToEx(dc, b.left, b.bottom - 2, nullptr);
    LineTo(dc, b.left, b.top);
    LineTo(dc, b.right - 2, b.top);
    gdi::Selection whiteSelected(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, b.right - 1, b.top, nullptr);
    LineTo(dc, b.right - 1, b.bottom - 1);
    LineTo(dc, b.left, b.bottom - 1);
}

int Placed(int start, int extent, int size) { return size > extent ? start : start + (extent - size) / 2; }

// Draws the picture clipped to the part of the interior from its top-left corner on. The
// clip narrows what the graphics already allows (its own clipping, the well's bounds)
// rather than replacing it, and an inverted clip rectangle, which a region would turn
// round, leaves nothing to draw in.
void DrawPicture(HDC dc, const ImageWellLook& look, const RECT& interior) {
    const support::PictureLook& picture = look.picture;
    const RECT p = ImageWellPictureRect(interior, picture.width, picture.height);
    RECT clip = {p.left, p.top, interior.right, interior.bottom};
    OffsetRect(&clip, look.deviceShift.x, look.deviceShift.y);
    if (clip.right <= clip.left || clip.bottom <= clip.top) SetRectEmpty(&clip);
    gdi::ClipSave saved(dc);
    gdi::Region region(CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom));
    if (!saved.Saved() || !region) return;
    ExtSelectClipRgn(dc, region.Get(), RGN_AND);
    HostRect target = {static_cast<int16_t>(p.top), static_cast<int16_t>(p.left), static_cast<int16_t>(p.bottom),
                       static_cast<int16_t>(p.right)};
    picture.draw(dc, picture.picture, &target, picture.drawFlag);
}

}  // namespace

RECT ImageWellInterior(const RECT& bounds) {
    RECT interior = bounds;
    InflateRect(&interior, -2, -2);
    return interior;
}

RECT ImageWellPictureRect(const RECT& interior, int width, int height) {
    RECT p;
    p.left = Placed(interior.left, interior.right - interior.left, width);
    p.top = Placed(interior.top, interior.bottom - interior.top, height);
    p.right = p.left + width;
    p.bottom = p.top + height;
    return p;
}

void DrawImageWell(HDC dc, const RECT& bounds, const ImageWellLook& look) {
    // Below 4 x 4 the rim's lines and the frame would turn round and run outside the bounds.
    support::DrawInside(dc, bounds, support::FillingFigure(bounds, 4, 4), [&] {
        DrawRim(dc, bounds);
        RECT frame = bounds;
        InflateRect(&frame, -1, -1);
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const RECT interior = ImageWellInterior(bounds);
        FillRect(dc, &interior, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (look.picture.picture) DrawPicture(dc, look, interior);
    });
}

}  // namespace image_well
