/*
 * Builds the expected pictures that the bevel button's drawing tests compare with the emulated
 * window. ExpectedImage collects one colour per pixel in window coordinates, and BevelDrawing
 * places a button for each test and paints its classic bevel into such an image. Captions are
 * drawn with GDI into a separate surface whose origin is moved to the button's corner, and
 * TakeFrom then copies them into the image. Later painting replaces earlier painting, so the order
 * of the calls is part of the result.
 */
#include "bevel_drawing_fixture.h"
#include "tests/common/clean_host.h"

namespace bevel_test {

// HostRect lists top, left, bottom, right, unlike RECT, so the width is 80 - 20 = 60 and the
// height 32 - 10 = 22.
const HostRect BevelDrawing::kBounds = {10, 20, 32, 80};

ExpectedImage::ExpectedImage(const RECT& area)
    : area_(area), pixels_((area.right - area.left) * (area.bottom - area.top), CLR_INVALID) {}

// Points outside the area are dropped, so painters may overrun it. Inside, (21, 11) in an area 60
// wide at (20, 10) lands at index 1 * 60 + 1 = 61.
void ExpectedImage::Set(int x, int y, COLORREF colour) {
    if (x < area_.left || y < area_.top || x >= area_.right || y >= area_.bottom) return;
    pixels_[(y - area_.top) * (area_.right - area_.left) + (x - area_.left)] = colour;
}

void ExpectedImage::Fill(const RECT& r, COLORREF colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) Set(x, y, colour);
}

void ExpectedImage::Frame(const RECT& r, COLORREF colour) {
    Row(r.top, r.left, r.right - 1, colour);
    Row(r.bottom - 1, r.left, r.right - 1, colour);
    Column(r.left, r.top, r.bottom - 1, colour);
    Column(r.right - 1, r.top, r.bottom - 1, colour);
}

void ExpectedImage::Row(int y, int x0, int x1, COLORREF colour) {
    for (int x = x0; x <= x1; ++x) Set(x, y, colour);
}

void ExpectedImage::Column(int x, int y0, int y1, COLORREF colour) {
    for (int y = y0; y <= y1; ++y) Set(x, y, colour);
}

void ExpectedImage::TakeFrom(const harness::Surface& surface, const RECT& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) Set(x, y, surface.Pixel(x - area_.left, y - area_.top));
}

BevelDrawing::BevelDrawing(harness::HostOptions options) : host_(options) {}

void BevelDrawing::SetUp() {
    button_ = &host_.Place("BevelButton", kBounds);
    SetCaption("");
}

void BevelDrawing::TearDown() {
    host_.Remove(*button_);
    test_common::ExpectCleanHost(host_);
}

void BevelDrawing::ExpectBalanced() { test_common::ExpectCleanHost(host_, test_common::kWhileControlsPlaced); }

void BevelDrawing::SetCaption(const std::string& bytes, uint32_t encoding) {
    HostString s = host_.NewString(bytes, encoding);
    button_->SetString("Caption", s);
    host_.Release(s);
}

void BevelDrawing::SetFont(const std::string& name, int32_t size) {
    HostString s = host_.NewString(name, kAscii);
    button_->SetString("TextFont", s);
    host_.Release(s);
    button_->SetInteger("TextSize", size);
}

void BevelDrawing::PaintClassic(ExpectedImage& image, const RECT& r, int rings, bool down) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW),
                   light = GetSysColor(COLOR_BTNHIGHLIGHT);
    image.Frame(r, RGB(0, 0, 0));
    for (int i = 0; i < rings; ++i) {
        const RECT c = Inset(r, 1 + i);
        // Light edge: left column and top row; dark edge: bottom row and right column.
        image.Column(c.left, c.top, c.bottom - 1, down ? shadow : light);
        image.Row(c.top, c.left, c.right - 1, down ? shadow : light);
        image.Row(c.bottom - 1, c.left + 1, c.right - 1, down ? face : shadow);
        image.Column(c.right - 1, c.top + 1, c.bottom - 1, down ? face : shadow);
        // Row and column replace the shadow lines painted above. The column's inclusive end at
        // c.bottom reaches a row past the ring: on the fixture's bounds the first ring's ends at
        // (21, 31), over the black frame.
        if (down) {
            // The dark grey line starts one pixel below the ring's left edge.
            image.Column(c.left, c.top, c.bottom, RGB(0x55, 0x55, 0x55));
            image.Row(c.top, c.left, c.right - 1, RGB(0x55, 0x55, 0x55));
        }
    }
    image.Fill(Inset(r, 1 + rings), down ? shadow : face);
}

harness::Surface* BevelDrawing::NewSurface(COLORREF colour) {
    auto* s = new harness::Surface(kBounds.right - kBounds.left, kBounds.bottom - kBounds.top, colour);
    // Logical (20, 10) now falls on device (0, 0), so drawing uses window coordinates while
    // reading pixels back needs the corner subtracted, as TakeFrom does.
    SetWindowOrgEx(s->Dc(), kBounds.left, kBounds.top, nullptr);
    return s;
}

POINT BevelDrawing::DrawOwnCaption(harness::Surface& surface, const OwnCaption& caption, const RECT& c,
                                   COLORREF colour, int shift, const LONG* x) {
    HDC dc = surface.Dc();
    HFONT font = CreateFontA(-caption.size, 0, 0, 0, caption.bold ? 700 : 400, 0, 0, 0, caption.charset, 0, 0, 0,
                             0, caption.face);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc, caption.shown.c_str(), static_cast<int>(caption.shown.size()), &size);
    const int height = metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading;
    POINT at = {x ? *x : c.left + (c.right - c.left - size.cx) / 2, c.top + (c.bottom - c.top - height) / 2};
    // Only the top-left corner matters, since DT_NOCLIP lets the text run past the other two
    // sides.
    RECT place = {at.x + shift, at.y + shift, kBounds.right + shift, kBounds.bottom + shift};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, caption.text.c_str(), static_cast<int>(caption.text.size()), &place, DT_SINGLELINE | DT_NOCLIP);
    // A font still selected into a device context can't be deleted, so the old one goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(font);
    // shift moves the drawing but is left out of the returned point.
    return at;
}

ExpectedImage BevelDrawing::ClassicWithCaption(const OwnCaption& caption, int rings) {
    const RECT r = BoundsRect();
    ExpectedImage image(r);
    PaintClassic(image, r, rings, false);
    std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(COLOR_BTNFACE)));
    const RECT c = Inset(r, 1 + rings);
    DrawOwnCaption(*own, caption, c, GetSysColor(COLOR_BTNTEXT));
    // This replaces the whole content, background included, which fits because the surface was
    // filled with the same button face colour.
    image.TakeFrom(*own, c);
    return image;
}

}  // namespace bevel_test
