// Each painter draws from its look alone: the picture a control shows through the host
// is the picture its painter draws, with no host and no instance, from a look built by
// hand for the same state. A state the look leaves out would tell them apart.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "controls/chasing_arrows/chasing_arrows_data.h"
#include "controls/chasing_arrows/draw_chasing_arrows.h"
#include "controls/disclosure_triangle/disclosure_triangle_data.h"
#include "controls/disclosure_triangle/draw_disclosure_triangle.h"
#include "controls/image_well/draw_image_well.h"
#include "controls/little_arrows/draw_little_arrows.h"
#include "controls/little_arrows/little_arrows_data.h"
#include "controls/placard/draw_placard.h"
#include "controls/popup_arrow/draw_popup_arrow.h"
#include "controls/separator/draw_separator.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/platform_hooks.h"
#include "harness/surface.h"
#include "tests/common/clean_host.h"

namespace {

const COLORREF kFill = RGB(0x12, 0x34, 0x56);  // the emulated host's window background
// Listed top, left, bottom, right: 64 pixels wide and 42 high, with its corner at x 30, y 20.
// Width and height differ, so a painter that mixed up the two axes would show.
const HostRect kBounds = {20, 30, 62, 94};

// HostRect puts top before left while RECT wants left first, so the fields go over by name;
// kBounds becomes {30, 20, 94, 62}.
RECT ToRect(const HostRect& b) { return {b.left, b.top, b.right, b.bottom}; }

// Holds the one host a test draws through and the comparison the tests share. The theme switch is
// set in SetUp, before a test places its first control, because arrow controls open their theme
// handle during construction.
class Painters : public ::testing::Test {
protected:
    // Classic forms: no theme handle for the painters to be handed.
    void SetUp() override { harness::Platform().forcedThemeActive = 0; }
    // Controls still placed when the test ends go first, newest to oldest, so that the host is
    // checked with nothing left on it. The theme switch lives in the shared platform hooks, not in
    // the fixture, so it must go back to -1 or later tests would run without themes too.
    void TearDown() override {
        while (!host_.Controls().empty()) host_.Remove(*host_.Controls().back());
        test_common::ExpectCleanHost(host_);
        harness::Platform().forcedThemeActive = -1;
    }

    // Redraws the control through the host and paints `paint` on a surface of the window's
    // size; the number of pixels that differ.
    int Differences(harness::PlacedControl& c, const std::function<void(HDC)>& paint) {
        // Wipes the previous picture; without this, a pixel the control failed to redraw could
        // still match through what the last pass left there.
        host_.WindowSurface().Fill(kFill);
        c.Redraw();
        // The same size and fill as the window, so the painter takes the control's bounds
        // unshifted and pixels that neither side touches compare equal.
        harness::Surface own(host_.WindowSurface().Width(), host_.WindowSurface().Height(), kFill);
        // Runs before this method returns, which is why the callers' lambdas may capture their
        // local look by reference.
        paint(own.Dc());
        int differing = 0;
        // Covers the whole window, not just the control's bounds, so a stray pixel drawn outside
        // them by one side only counts as well.
        for (int y = 0; y < own.Height(); ++y)
            for (int x = 0; x < own.Width(); ++x)
                if (own.Pixel(x, y) != host_.Pixel(x, y)) ++differing;
        return differing;
    }

    harness::EmulatedHost host_;
};

TEST_F(Painters, Placard) {
    harness::PlacedControl& c = host_.Place("Placard", kBounds);
    for (bool enabled : {true, false})
        for (bool value : {false, true}) {
            c.enabled = enabled;
            c.SetBoolean("Value", value);
            const placard::PlacardLook look = {enabled, value};
            EXPECT_EQ(0, Differences(c, [&](HDC dc) { placard::DrawPlacard(dc, ToRect(kBounds), look); }))
                << "enabled " << enabled << ", value " << value;
        }
}

TEST_F(Painters, PopupArrow) {
    harness::PlacedControl& c = host_.Place("PopupArrow", kBounds);
    for (bool enabled : {true, false})
        for (int32_t facing = 0; facing < 8; ++facing) {
            c.enabled = enabled;
            c.SetInteger("Facing", facing);
            const popup_arrow::PopupArrowLook look = {facing, enabled};
            EXPECT_EQ(0, Differences(c, [&](HDC dc) { popup_arrow::DrawPopupArrow(dc, ToRect(kBounds), look); }))
                << "facing " << facing << ", enabled " << enabled;
        }
}

TEST_F(Painters, ChasingArrows) {
    harness::PlacedControl& c = host_.Place("ChasingArrows", kBounds);
    for (uint32_t phase = 0; phase < chasing_arrows::kWheelPositions; ++phase) {
        // Written straight into the instance data, so each position is reached without running the
        // idle step.
        c.Field<chasing_arrows::ChasingArrowsData>(0).phase = phase;  // where the idle step has got to
        const chasing_arrows::ChasingArrowsLook look = {phase};
        EXPECT_EQ(0, Differences(c, [&](HDC dc) { chasing_arrows::DrawChasingArrows(dc, ToRect(kBounds), look); }))
            << "phase " << phase;
    }
}

TEST_F(Painters, Separator) {
    // Besides the default shape, one 6 wide by 80 high and one 90 wide by 6 high.
    const HostRect shapes[] = {kBounds, {20, 30, 100, 36}, {20, 30, 26, 120}};
    for (const HostRect& bounds : shapes) {
        harness::PlacedControl& c = host_.Place("Separator", bounds);
        EXPECT_EQ(0, Differences(c, [&](HDC dc) { separator::DrawSeparator(dc, ToRect(bounds)); }))
            << bounds.right - bounds.left << " x " << bounds.bottom - bounds.top;
        // Each shape needs its own control, and the old one goes before the next is placed over
        // the same corner.
        host_.Remove(c);
    }
}

TEST_F(Painters, LittleArrows) {
    harness::PlacedControl& c = host_.Place("UpDownArrows", kBounds);
    // Refers to the placed control's own data, so it may be used only while the control stays on
    // the host.
    little_arrows::LittleArrowsData& data = c.Field<little_arrows::LittleArrowsData>(0);
    c.SetBoolean("AcceptFocus", true);
    for (bool enabled : {true, false})
        for (bool focus : {false, true})
            for (int32_t pressed = 0; pressed <= 2; ++pressed) {
                c.enabled = enabled;
                // Focus and press are set in the data without any events; both must agree with the
                // look below, or the pictures differ for a reason that is not the painter's.
                data.hasFocus = focus ? 1 : 0;
                data.pressedArrow = pressed;
                // The closing nullptr is the theme handle, absent here because SetUp switched
                // themes off.
                const little_arrows::LittleArrowsLook look = {pressed, 0, enabled, focus, true, nullptr};
                EXPECT_EQ(0, Differences(c, [&](HDC dc) { little_arrows::DrawLittleArrows(dc, ToRect(kBounds), look); }))
                    << "pressed " << pressed << ", focus " << focus << ", enabled " << enabled;
            }
    // Puts the control back at rest before TearDown removes it.
    data.hasFocus = 0;
    data.pressedArrow = 0;
}

TEST_F(Painters, DisclosureTriangle) {
    harness::PlacedControl& c = host_.Place("DisclosureTriangle", kBounds);
    disclosure_triangle::DisclosureTriangleData& data = c.Field<disclosure_triangle::DisclosureTriangleData>(0);
    c.SetBoolean("AcceptFocus", true);
    for (int32_t facing : {0, 1})
        for (bool open : {false, true})
            for (bool pressed : {false, true})
                for (bool focus : {false, true}) {
                    c.SetInteger("Facing", facing);
                    // Value goes directly into the data here, while Facing goes through its
                    // property; the four loops give 16 combinations.
                    data.Value = open ? 1 : 0;
                    data.pressed = pressed ? 1 : 0;
                    data.hasFocus = focus ? 1 : 0;
                    const disclosure_triangle::DisclosureTriangleLook look = {facing, open, true,  pressed,
                                                                              false,  focus, nullptr};
                    EXPECT_EQ(0, Differences(c, [&](HDC dc) {
                                  disclosure_triangle::DrawDisclosureTriangle(dc, ToRect(kBounds), look);
                              }))
                        << "facing " << facing << ", open " << open << ", pressed " << pressed << ", focus " << focus;
                }
    data.pressed = 0;
    data.hasFocus = 0;
}

TEST_F(Painters, ImageWellWithoutPicture) {
    harness::PlacedControl& c = host_.Place("ImageWell", kBounds);
    // A null picture with zero sizes stands for a well that has had no image assigned, as the
    // control is right after being placed.
    const image_well::ImageWellLook look = {{nullptr, 0, 0, 0, nullptr}, {0, 0}};
    EXPECT_EQ(0, Differences(c, [&](HDC dc) { image_well::DrawImageWell(dc, ToRect(kBounds), look); }));
}

}  // namespace
