// Owning handles for GDI objects and scoped device-context state, so every object a
// drawing creates is deleted and every selection restored on every path out.
#pragma once

#include <windows.h>

namespace gdi {

// Owns one pen, brush, font, region or bitmap; deletes it on destruction.
template <typename Handle>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() { Reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void Reset(Handle handle = nullptr) {
        if (handle_) DeleteObject(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

typedef Owned<HPEN> Pen;
typedef Owned<HBRUSH> Brush;
typedef Owned<HFONT> Font;
typedef Owned<HRGN> Region;

inline Pen SolidPen(COLORREF colour, int width = 1) { return Pen(CreatePen(PS_SOLID, width, colour)); }
inline Brush SolidBrush(COLORREF colour) { return Brush(CreateSolidBrush(colour)); }

// Selects an object into a DC and puts the previous one back on destruction.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (previous_) SelectObject(dc_, previous_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Selects another object of the same kind in its place; the one the DC held before the
    // first successful selection is still what goes back, also when the first object was
    // never created.
    void Replace(HGDIOBJ object) {
        if (!dc_ || !object) return;
        HGDIOBJ previous = SelectObject(dc_, object);
        if (!previous_) previous_ = previous;
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Saves the clip region of a DC and restores it (or removes clipping when the DC had
// none) on destruction. Without a region to save into (GDI refused one) nothing is saved
// and nothing restored; the caller must then leave the clipping alone (Saved()). Given no
// DC it does nothing at all.
class ClipSave {
public:
    explicit ClipSave(HDC dc) : dc_(dc), saved_(dc ? CreateRectRgn(0, 0, 0, 0) : nullptr) {
        hadClip_ = dc_ && saved_ && GetClipRgn(dc_, saved_.Get()) > 0;
    }
    ~ClipSave() {
        if (Saved()) SelectClipRgn(dc_, hadClip_ ? saved_.Get() : nullptr);
    }
    ClipSave(const ClipSave&) = delete;
    ClipSave& operator=(const ClipSave&) = delete;

    bool Saved() const { return dc_ && saved_; }

private:
    HDC dc_;
    Region saved_;
    bool hadClip_ = false;
};

// Narrows the clip region of a DC to a rectangle in logical coordinates for the guard's
// life, then restores the DC's own clipping. An empty or inverted rectangle leaves nothing
// to draw in (GDI would otherwise swap its sides and clip to the swapped rectangle).
// Where the DC's own clipping could not be saved it is not narrowed either.
class ClipToRect {
public:
    ClipToRect(HDC dc, const RECT& logical) : saved_(dc) {
        if (!saved_.Saved()) return;
        if (logical.right > logical.left && logical.bottom > logical.top)
            IntersectClipRect(dc, logical.left, logical.top, logical.right, logical.bottom);
        else
            IntersectClipRect(dc, logical.left, logical.top, logical.left, logical.top);
    }

    // False when the clipping could not be narrowed: drawing is then not kept to the rectangle.
    bool InForce() const { return saved_.Saved(); }

private:
    ClipSave saved_;
};

// Text colour, background mode and alignment restored on destruction.
class TextState {
public:
    explicit TextState(HDC dc)
        : dc_(dc), colour_(GetTextColor(dc)), mode_(GetBkMode(dc)), align_(GetTextAlign(dc)) {}
    ~TextState() {
        SetTextColor(dc_, colour_);
        SetBkMode(dc_, mode_);
        SetTextAlign(dc_, align_);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    HDC dc_;
    COLORREF colour_;
    int mode_;
    UINT align_;
};

}  // namespace gdi
