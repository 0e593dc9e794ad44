// What the disclosure triangle tests share: a host with one or more triangles on it, the
// classic look worked out from the geometry pixel by pixel, focus-ring checks, and the
// balance checks every test ends with.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/controls/lattice_triangle.h"

namespace triangle_test {

using harness::Texts;

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);
const COLORREF kOutline = RGB(0, 0, 0);  // the pen a fresh DC holds

// Instance-data offsets of the fields the host does not reach through a row.
const uint32_t kPressedOffset = 16;
const uint32_t kHoverOffset = 17;
const uint32_t kHasFocusOffset = 19;

using lattice::Vertex;

// One classic shape: offsets from (left, top + offset), and how far below half the height
// the shape starts (5 closed, 4 open).
struct Shape {
    const char* name;
    bool open;
    int32_t facing;
    int lift;
    Vertex triangle[3];
    Vertex highlight[2];  // from the first point up to, not including, the second
    Vertex shadow[2];
};

const Shape kClosedRight = {"closed right", false, 0, 5, {{2, 0}, {7, 5}, {2, 10}}, {{3, 2}, {3, 9}}, {{6, 5}, {3, 8}}};
const Shape kClosedLeft = {"closed left", false, 1, 5, {{7, 0}, {2, 5}, {7, 10}}, {{6, 2}, {6, 9}}, {{3, 5}, {7, 9}}};
const Shape kOpen = {"open", true, 0, 4, {{0, 2}, {10, 2}, {5, 7}}, {{2, 3}, {9, 3}}, {{8, 3}, {5, 6}}};

enum class Look { Raised, Flat };  // Flat: pressed or disabled

// The colour a classic triangle gives the pixel (x, y) of the window, or `underneath` where
// the triangle leaves the pixel alone.
COLORREF ClassicPixel(const HostRect& bounds, const Shape& shape, Look look, int x, int y, COLORREF underneath);

// The same offset rule as the control, for the expectations: half the height less the lift.
int OffsetFor(const HostRect& bounds, const Shape& shape);

COLORREF Inverted(COLORREF c);
// The colour of the focus ring's dots: what inverting the button face gives, set (not
// inverted) so that drawing again leaves the ring as it is.
COLORREF FocusDot();

class TriangleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    harness::PlacedControl& Place(HostRect bounds = {20, 30, 38, 48});
    void Remove(harness::PlacedControl& c) { host_.Remove(c); }
    // Sets up a shape through the host's rows.
    void Show(harness::PlacedControl& c, const Shape& shape);
    void Focus(harness::PlacedControl& c);

    // Every pixel of the control against the classic look, optionally with the focus ring
    // over the whole bounds.
    void ExpectClassic(harness::PlacedControl& c, const Shape& shape, Look look, bool ring = false);
    // The dotted focus ring along `ring`: the dot colour exactly where the system's focus
    // rectangle has its dots, what `base` gives everywhere else on the outline.
    void ExpectFocusRing(const RECT& ring, const std::function<COLORREF(int x, int y)>& base);
    // No pixel of the rectangle differs from the window background.
    void ExpectUntouched(const RECT& area);

    // The log of the host since the last call, and cleared.
    Texts TakeLog();
    // Sleeps go into the host's log as "sleep <ms>".
    void LogSleeps();

    int ThemeCalls(const char* function) const;
    std::vector<harness::ThemeCall> Draws() const;

    harness::EmulatedHost host_;
    COLORREF face_ = 0, shadow_ = 0, highlight_ = 0;
};

}  // namespace triangle_test
