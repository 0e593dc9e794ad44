// PopupArrow: the eight shapes read back pixel by pixel, their colour by enabled state,
// and offscreen drawing (the mouse: small_controls/pass_through_mouse_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/popup_triangle.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/controls/lattice_triangle.h"
#include "tests/common/clean_host.h"

namespace {

using harness::Texts;

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);  // the stock LTGRAY_BRUSH

using lattice::Classify;
using lattice::Vertex;
using lattice::Where;

// Indexed by the value of Facing, x before y, counted from the control's top left corner. Both
// ends of an edge belong to the shape, so coordinates 0 to 8 cover 9 pixels. Rows 4 to 7 repeat
// the directions of rows 0 to 3 at half the size.
const Vertex kFacings[8][3] = {
    {{0, 0}, {4, 4}, {0, 8}}, {{4, 0}, {0, 4}, {4, 8}}, {{0, 4}, {4, 0}, {8, 4}}, {{0, 0}, {8, 0}, {4, 4}},
    {{0, 0}, {2, 2}, {0, 4}}, {{2, 0}, {0, 2}, {2, 4}}, {{0, 2}, {2, 0}, {4, 2}}, {{0, 0}, {4, 0}, {2, 2}},
};

class PopupArrow : public ::testing::Test {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host_, test_common::kWhileControlsPlaced); }
    // The default is 20 by 20 (top, left, bottom, right), larger than the largest shape, so stray
    // drawing beside the triangle is noticed too.
    harness::PlacedControl& Place(HostRect bounds = {20, 30, 40, 50}) { return host_.Place("PopupArrow", bounds); }

    // Every pixel of the control against the shape: edges black, the inside in fill,
    // the rest untouched.
    void ExpectShape(harness::PlacedControl& c, int facing, COLORREF fill) {
        for (int y = c.bounds.top; y < c.bounds.bottom; ++y)
            for (int x = c.bounds.left; x < c.bounds.right; ++x) {
                // Window coordinates become shape coordinates: with the default bounds, pixel
                // 34,24 becomes 4,4, the tip of facing 0.
                const Where where = Classify(kFacings[facing], x - c.bounds.left, y - c.bounds.top);
                const COLORREF expected = where == Where::Edge ? kBlack : where == Where::Inside ? fill : kBackground;
                // A fatal failure returns from this helper only, so a caller's loop still removes
                // its control and goes on to the next facing.
                ASSERT_EQ(expected, host_.Pixel(x, y)) << "facing " << facing << " at " << x << "," << y;
            }
    }

    harness::EmulatedHost host_;
};

TEST_F(PopupArrow, EachFacingDrawsItsTriangleFromTheTopLeftCornerInBlackWhenEnabled) {
    for (int facing = 0; facing < 8; ++facing) {
        // Each round uses the same bounds, so what the last facing drew must be wiped before
        // untouched pixels can be checked.
        host_.WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place();
        c.SetInteger("Facing", facing);
        c.Redraw();
        ExpectShape(c, facing, kBlack);
        host_.Remove(c);
    }
}

TEST_F(PopupArrow, DisabledFillsLightGreyInsideTheOutlineOfTheCurrentPen) {
    for (int facing = 0; facing < 8; ++facing) {
        host_.WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place();
        c.enabled = false;
        c.SetInteger("Facing", facing);
        c.Redraw();
        // Grey is expected only strictly inside: the small facing 4 has a single such pixel, 1,2,
        // and the rest of it is black outline.
        ExpectShape(c, facing, kLightGrey);
        host_.Remove(c);
    }
}

TEST_F(PopupArrow, EveryShapeFitsTheDefaultSize) {
    for (int facing = 0; facing < 8; ++facing)
        for (const Vertex& v : kFacings[facing]) {
            EXPECT_LE(0, v.x);
            EXPECT_LE(v.x, 8);
            EXPECT_LE(0, v.y);
            EXPECT_LE(v.y, 8);
        }
    harness::PlacedControl& c = Place({0, 0, 10, 10});
    c.SetInteger("Facing", 2);
    c.Redraw();
    ExpectShape(c, 2, kBlack);
}

TEST_F(PopupArrow, FacingOutsideTheEightCodesDrawsNothing) {
    // Nothing fills the surface first, so the comparison relies on a new host's window already
    // holding kBackground.
    harness::PlacedControl& c = Place();
    for (int facing : {-1, 8, 1000, int(0x80000000)}) {
        c.SetInteger("Facing", facing);
        c.Redraw();
        for (int y = c.bounds.top; y < c.bounds.bottom; ++y)
            for (int x = c.bounds.left; x < c.bounds.right; ++x)
                ASSERT_EQ(kBackground, host_.Pixel(x, y)) << facing << " at " << x << "," << y;
    }
    // 7 occurs nowhere in the table, so a first vertex written despite the refusal would show.
    POINT vertices[3] = {{7, 7}, {7, 7}, {7, 7}};
    EXPECT_FALSE(support::PopupTriangleVertices(8, 0, 0, vertices));
    EXPECT_EQ(7, vertices[0].x);
}

TEST_F(PopupArrow, OffscreenRedrawUsesTheBoundsUnshifted) {
    harness::PlacedControl& c = Place({12, 6, 22, 16});
    c.SetInteger("Facing", 7);
    harness::GraphicsObject* g = host_.NewOffscreenGraphics(40, 40, 50, 20, kBackground);
    c.OffscreenRedraw(g);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Left 6 and top 12 are the only offset expected; adding the origin 50,20 as well
            // would push the shape off this 40 by 40 surface.
            const Where where = Classify(kFacings[7], x - 6, y - 12);
            ASSERT_EQ(where == Where::Outside ? kBackground : kBlack, g->Pixel(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(g->SelectionProblems().empty());
    host_.ReleaseObject(g);
}

TEST_F(PopupArrow, AControlSmallerThanItsShapeShowsOnlyThePartInsideIt) {
    harness::PlacedControl& c = Place({10, 10, 13, 16});  // 6 wide, 3 high
    c.SetInteger("Facing", 3);                           // 9 wide, 5 high
    harness::GraphicsObject* g = host_.NewOffscreenGraphics(30, 30, 0, 0, kBackground);
    c.OffscreenRedraw(g);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Both limits count: 16,10 is on the shape but right of the bounds, and 10,12 is
            // within the bounds but beside the narrowing triangle, so both stay background.
            const bool inBounds = x >= 10 && x < 16 && y >= 10 && y < 13;
            const bool inShape = Classify(kFacings[3], x - 10, y - 10) != Where::Outside;
            ASSERT_EQ(inBounds && inShape ? kBlack : kBackground, g->Pixel(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(g->SelectionProblems().empty());
    host_.ReleaseObject(g);
}

// The row's words are checked with every class's (tests/registry/definition_rows_test.cpp).
TEST_F(PopupArrow, FacingIsStoredWhereTheHostReadsIt) {
    harness::PlacedControl& c = Place();
    c.SetInteger("Facing", 6);
    // Read from the control's data at 4, not through the getter, so a setter and getter that agree
    // on another place would still fail.
    EXPECT_EQ(6, c.Field<int32_t>(4));
}

}  // namespace
