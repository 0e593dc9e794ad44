/*
 * Lets GDI draw into a bitmap through a memory DC while callers read and write the same pixels
 * through a plain pointer. GDI may hold drawing back in a batch, so each pixel access calls
 * GdiFlush first. Rows have no padding at 32 bits, so pixel (x, y) is at index y * width_ + x.
 */
#include "harness/surface.h"

namespace harness {

namespace {
// A COLORREF has red in its low byte, a DIB pixel has blue there: RGB(255, 0, 0) is 0x0000FF and
// is stored as 0xFF0000.
uint32_t ToDib(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
COLORREF FromDib(uint32_t v) { return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }
}  // namespace

Surface::Surface(int width, int height, COLORREF fill)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    originalPen_ = GetCurrentObject(dc_, OBJ_PEN);
    originalBrush_ = GetCurrentObject(dc_, OBJ_BRUSH);
    originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
    Fill(fill);
}

Surface::~Surface() {
    // GDI does not delete a bitmap that is still selected into a DC, so the first one goes back in
    // before DeleteObject.
    SelectObject(dc_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    GdiFlush();
    return FromDib(bits_[y * width_ + x]);
}

void Surface::SetPixelValue(int x, int y, COLORREF colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    GdiFlush();
    bits_[y * width_ + x] = ToDib(colour);
}

void Surface::Fill(COLORREF colour) {
    GdiFlush();
    const uint32_t value = ToDib(colour);
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = value;
}

void Surface::CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int destX, int destY) {
    GdiFlush();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = sourceX + x, sy = sourceY + y, dx = destX + x, dy = destY + y;
            // Clipping is done pixel by pixel, so the rectangle may overhang either surface: with
            // sourceX -2, the first two columns are skipped and destX + 2 receives source column
            // 0.
            if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            bits_[dy * width_ + dx] = source.bits_[sy * source.width_ + sx];
        }
    }
}

}  // namespace harness
