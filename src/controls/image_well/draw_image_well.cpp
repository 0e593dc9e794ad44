#include "controls/image_well/draw_image_well.h"

#include "host/host_binding.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"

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
void DrawPicture(HDC dc, const ImageWellData& data, const RECT& interior, const RECT& bounds, bool offscreen) {
    const RECT p = ImageWellPictureRect(interior, data.pictureDescription.width, data.pictureDescription.height);
    RECT clip = {p.left, p.top, interior.right, interior.bottom};
    if (!offscreen) OffsetRect(&clip, -bounds.left, -bounds.top);
    if (clip.right <= clip.left || clip.bottom <= clip.top) SetRectEmpty(&clip);
    gdi::ClipSave saved(dc);
    gdi::Region region(CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom));
    if (!saved.Saved() || !region) return;
    ExtSelectClipRgn(dc, region.Get(), RGN_AND);
    HostRect target = {static_cast<int16_t>(p.top), static_cast<int16_t>(p.left), static_cast<int16_t>(p.bottom),
                       static_cast<int16_t>(p.right)};
    host::drawPicturePrimitive(dc, data.Image, &target, 0);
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

void DrawImageWell(HostGraphics graphics, const ImageWellData& data, const HostRect& hostBounds, bool offscreen) {
    HDC dc = host::QORAGraphicsDC(graphics);
    if (!dc) return;
    const RECT bounds = support::ToRect(hostBounds);
    // Bounds too small for the rim would have its lines run outside them.
    gdi::ClipToRect inside(dc, bounds);
    DrawRim(dc, bounds);
    RECT frame = bounds;
    InflateRect(&frame, -1, -1);
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const RECT interior = ImageWellInterior(bounds);
    FillRect(dc, &interior, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (data.Image) DrawPicture(dc, data, interior, bounds, offscreen);
}
