// A 32-bit top-down DIB section with its memory DC: what the emulated host draws into.
#pragma once

#include <windows.h>

#include <stdint.h>

namespace harness {

class Surface {
public:
    Surface(int width, int height, COLORREF fill);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The pixel at device coordinates as a COLORREF; CLR_INVALID outside the surface.
    COLORREF Pixel(int x, int y) const;
    void SetPixelValue(int x, int y, COLORREF colour);
    void Fill(COLORREF colour);
    // Copies a rectangle of another surface into this one.
    void CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int destX, int destY);

    // The stock objects selected at creation, for checks that a drawing restored them.
    HGDIOBJ OriginalPen() const { return originalPen_; }
    HGDIOBJ OriginalBrush() const { return originalBrush_; }
    HGDIOBJ OriginalFont() const { return originalFont_; }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
};

}  // namespace harness
