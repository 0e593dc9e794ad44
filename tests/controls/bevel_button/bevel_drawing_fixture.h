// A bevel button placed on the emulated host, with the oracles its drawing tests share:
// an image of expected pixels painted from the button's geometry, and captions drawn by
// the test itself with the same font.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/surface.h"

namespace bevel_test {

const uint32_t kUtf8 = 0x08000100;
const uint32_t kMacRoman = 0x0;
const uint32_t kWindows1252 = 0x500;
const uint32_t kShiftJis = 0xA01;
const uint32_t kEucJp = 0x920;
const uint32_t kIso2022Jp = 0x820;
const uint32_t kAscii = 0x600;

// Field offsets of the instance data that no property row writes.
const uint32_t kPressedField = 120;
const uint32_t kHoverField = 121;
const uint32_t kHasFocusField = 113;

inline RECT Inset(const RECT& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Expected colours over a rectangle of window coordinates; pixels left unset are not compared.
class ExpectedImage {
public:
    explicit ExpectedImage(const RECT& area);
    void Set(int x, int y, COLORREF colour);
    void Fill(const RECT& r, COLORREF colour);
    void Frame(const RECT& r, COLORREF colour);
    void Row(int y, int x0, int x1, COLORREF colour);     // x0 to x1 inclusive
    void Column(int x, int y0, int y1, COLORREF colour);  // y0 to y1 inclusive
    // Every pixel of a surface whose device origin lies at the area's top-left.
    void TakeFrom(const harness::Surface& surface, const RECT& r);
    // Compares the set pixels with what reads gives (window coordinates).
    template <typename Read>
    ::testing::AssertionResult Matches(Read read) const;

private:
    RECT area_;
    std::vector<COLORREF> pixels_;
};

template <typename Read>
::testing::AssertionResult ExpectedImage::Matches(Read read) const {
    int mismatches = 0;
    std::string report;
    const int width = area_.right - area_.left;
    for (int y = area_.top; y < area_.bottom; ++y) {
        for (int x = area_.left; x < area_.right; ++x) {
            const COLORREF want = pixels_[(y - area_.top) * width + (x - area_.left)];
            if (want == CLR_INVALID) continue;
            const COLORREF got = read(x, y);
            if (got == want) continue;
            if (++mismatches <= 8) {
                char line[96];
                snprintf(line, sizeof(line), "\n  (%d, %d): want %06lX, got %06lX", x, y, (unsigned long)want,
                         (unsigned long)got);
                report += line;
            }
        }
    }
    if (mismatches == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ" << report;
}

// The caption as the button should show it, drawn by the test into its own surface.
struct OwnCaption {
    std::wstring text;      // as handed to DrawTextW, ampersands included
    std::wstring shown;     // without accelerator ampersands: what the width is taken of
    const char* face = "MS Sans Serif";
    int size = 12;
    bool bold = false;
    DWORD charset = 0;
};

class BevelDrawing : public ::testing::Test {
protected:
    static const HostRect kBounds;  // 60 x 22 at (20, 10)
    static RECT BoundsRect() { return {kBounds.left, kBounds.top, kBounds.right, kBounds.bottom}; }

    explicit BevelDrawing(harness::HostOptions options = harness::HostOptions());
    void SetUp() override;
    void TearDown() override;

    harness::PlacedControl& Button() { return *button_; }
    void SetCaption(const std::string& bytes, uint32_t encoding = kUtf8);
    void SetFont(const std::string& name, int32_t size);
    void SetField(uint32_t offset, uint8_t value) { button_->Field<uint8_t>(offset) = value; }
    COLORREF Window(int x, int y) { return host_.Pixel(x, y); }

    // The classic bevel of the bounds: frame and rings (n), face from the content rectangle.
    static void PaintClassic(ExpectedImage& image, const RECT& r, int rings, bool down);
    // A surface of the control's size, origin at its top-left, filled with colour.
    static harness::Surface* NewSurface(COLORREF colour);
    // Draws caption at the place the geometry gives it in content rectangle c (centred
    // unless x is given), in colour, moved by shift; returns the top-left used.
    static POINT DrawOwnCaption(harness::Surface& surface, const OwnCaption& caption, const RECT& c,
                                COLORREF colour, int shift = 0, const LONG* x = nullptr);
    // Expected image of a classic button, not down, with the caption drawn by the test.
    ExpectedImage ClassicWithCaption(const OwnCaption& caption, int rings = 1);

    void ExpectBalanced();

    harness::EmulatedHost host_;
    harness::PlacedControl* button_ = nullptr;
};

}  // namespace bevel_test
