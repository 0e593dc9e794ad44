// The classic form, read back pixel by pixel: frame, divider and both buttons at rest,
// pressed and disabled, the focus ring over the whole bounds, and the area the arrows own.
#include "arrows_fixture.h"
#include "support/focus_ring.h"
#include "tests/common/system_focus_ring.h"

namespace arrows_test {
namespace {

class ClassicArrows : public ArrowsTest {
protected:
    // Where visual styles are on, the controls placed from here on are told they are off;
    // in the process states without them these tests run as they are.
    ClassicArrows() {
        if (!ThemesOffInThisProcess()) harness::Platform().forcedThemeActive = 0;
    }

    harness::PlacedControl& FocusedUpDownArrows(HostRect bounds) {
        harness::PlacedControl& c = Place("UpDownArrows", bounds);
        c.SetBoolean("AcceptFocus", true);
        c.GainedFocus();
        return c;
    }
};

TEST_F(ClassicArrows, AtRestPressedAndReleasedAgain) {
    for (const char* className : {"LittleArrows", "UpDownArrows"}) {
        SCOPED_TRACE(className);
        Host().WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place(className, {20, 30, 43, 43});
        c.Redraw();
        ExpectPicture(c, ClassicPicture(0));
        ASSERT_TRUE(c.MouseDown(35, 24));  // upper button
        ExpectPicture(c, ClassicPicture(1));
        c.MouseUp(35, 24);
        ExpectPicture(c, ClassicPicture(0));
        ASSERT_TRUE(c.MouseDown(35, 40));  // lower button
        ExpectPicture(c, ClassicPicture(2));
        c.MouseUp(35, 40);
        ExpectPicture(c, ClassicPicture(0));
        Host().Remove(c);
    }
}

TEST_F(ClassicArrows, TheRedrawSlotDrawsTheArrowHeldDown) {
    harness::PlacedControl& c = Place("LittleArrows", {5, 7, 28, 20});
    ASSERT_TRUE(c.MouseDown(10, 25));
    Host().WindowSurface().Fill(kBackground);
    c.Redraw();
    ExpectPicture(c, ClassicPicture(2));
}

TEST_F(ClassicArrows, DisabledHasADarkFrameFlatButtonsAndLightGreyFilledArrows) {
    harness::PlacedControl& c = Place("UpDownArrows", {20, 30, 43, 43});
    c.enabled = false;
    c.Redraw();
    ExpectPicture(c, DisabledClassicPicture());
}

// The disabled arrows' outline (and the divider) is whatever pen the host's DC holds; only
// their fill is light grey.
TEST_F(ClassicArrows, DisabledArrowsAreOutlinedWithThePenTheDcHolds) {
    for (const char* className : {"LittleArrows", "UpDownArrows"}) {
        SCOPED_TRACE(className);
        harness::PlacedControl& c = Place(className, {0, 0, 23, 13});
        c.enabled = false;
        harness::GraphicsObject* g = Host().NewOffscreenGraphics(13, 23, 0, 0, kBackground);
        const COLORREF red = RGB(0xFF, 0, 0);
        HPEN pen = CreatePen(PS_SOLID, 1, red);
        HGDIOBJ previous = SelectObject(g->Dc(), pen);
        c.OffscreenRedraw(g);
        SelectObject(g->Dc(), previous);
        DeleteObject(pen);
        const Picture expected = DisabledClassicPicture();
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 13; ++x) {
                const COLORREF want = expected[y][x] == 'K' ? red : ColourOf(expected[y][x]);
                ASSERT_EQ(want, g->Pixel(x, y)) << x << "," << y;
            }
        Host().ReleaseObject(g);
        Host().Remove(c);
    }
}

TEST_F(ClassicArrows, NothingOutsideTheThirteenByTwentyThreeArea) {
    harness::PlacedControl& c = Place("LittleArrows", {10, 10, 60, 50});
    c.Redraw();
    ExpectPicture(c, ClassicPicture(0));
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 50; ++x)
            if (x >= 23 || y >= 33) {
                ASSERT_EQ(kBackground, Host().Pixel(x, y)) << x << "," << y;
            }
}

// A control smaller than the arrows shows the part that fits and nothing beside it (seen
// on an offscreen surface larger than the control).
TEST_F(ClassicArrows, ASmallControlShowsOnlyThePartInsideIt) {
    harness::PlacedControl& c = Place("LittleArrows", {20, 30, 36, 38});
    harness::GraphicsObject* g = Host().NewOffscreenGraphics(60, 60, 0, 0, kBackground);
    c.OffscreenRedraw(g);
    const Picture expected = ClassicPicture(0);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 30 && x < 38 && y >= 20 && y < 36;
            const COLORREF want = inside ? ColourOf(expected[y - 20][x - 30]) : kBackground;
            ASSERT_EQ(want, g->Pixel(x, y)) << x << "," << y;
        }
    Host().ReleaseObject(g);
}

// Without a region to keep the drawing to the bounds (GDI refused it), a control that
// holds the whole arrows still shows them (it asks for no region: nothing needs clipping);
// a smaller one shows nothing rather than spill.
TEST_F(ClassicArrows, WithoutClippingOnlyArrowsThatFitAreDrawn) {
    harness::PlacedControl& fits = Place("LittleArrows", {20, 30, 43, 43});
    harness::PlacedControl& small = Place("LittleArrows", {20, 60, 42, 73});  // one row short
    std::vector<std::string> refused;
    harness::Platform().failCreate = [&](const char* kind) {
        if (std::string(kind) != "region") return false;
        refused.push_back(kind);
        return true;
    };
    fits.Redraw();
    small.Redraw();
    ASSERT_EQ(1u, refused.size()) << "a region only where the arrows overflow the bounds";
    harness::Platform().failCreate = nullptr;
    ExpectPicture(fits, ClassicPicture(0));
    for (int y = 10; y < 50; ++y)
        for (int x = 55; x < 80; ++x) ASSERT_EQ(kBackground, Host().Pixel(x, y)) << x << "," << y;
}

// The focus ring two pixels inside the whole bounds, drawn over the picture without focus:
// the system's own dotted rectangle while it lies in the 13 x 23 area each drawing
// repaints, and set dots in the same places once it reaches beyond (bounds over 15 x 25),
// where an inverting ring would toggle from one drawing to the next.
TEST_F(ClassicArrows, FocusRingTwoPixelsInsideTheWholeBounds) {
    struct Size {
        HostRect bounds;
        bool setDots;
    };
    const Size sizes[] = {{{20, 30, 43, 43}, false}, {{20, 30, 45, 45}, false}, {{20, 30, 45, 46}, true},
                          {{20, 30, 46, 45}, true},  {{21, 31, 51, 51}, true},  {{20, 30, 60, 70}, true},
                          {{20, 30, 30, 40}, false}};
    for (const Size& size : sizes) {
        const HostRect& bounds = size.bounds;
        const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Host().WindowSurface().Fill(kBackground);
        harness::PlacedControl& plain = Place("UpDownArrows", bounds);
        plain.Redraw();
        std::unique_ptr<harness::Surface> expected = CopyOfWindow(Host(), bounds.left, bounds.top, width, height);
        const RECT ring = {2, 2, width - 2, height - 2};
        if (size.setDots) {
            test_common::SystemFocusRing(ring).SetDots(*expected, support::FocusDotColour());
        } else {
            DrawFocusRect(expected->Dc(), &ring);
        }
        Host().Remove(plain);

        Host().WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = FocusedUpDownArrows(bounds);
        c.Redraw();
        ExpectWindowEquals(Host(), bounds.left, bounds.top, *expected);
        Host().Remove(c);
    }
}

TEST_F(ClassicArrows, NoFocusRingWhenDisabled) {
    harness::PlacedControl& c = FocusedUpDownArrows({20, 30, 43, 43});
    c.enabled = false;
    c.Redraw();
    ExpectPicture(c, DisabledClassicPicture());
}

// Slot 12 draws at the bounds as given, into device coordinates of the offscreen graphics.
TEST_F(ClassicArrows, OffscreenRedrawDrawsAtTheBoundsUnshifted) {
    harness::PlacedControl& c = Place("LittleArrows", {4, 6, 27, 19});
    harness::GraphicsObject* g = Host().NewOffscreenGraphics(30, 30, 50, 20, kBackground);
    c.OffscreenRedraw(g);
    const Picture expected = ClassicPicture(0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 6 && x < 19 && y >= 4 && y < 27;
            const COLORREF want = inside ? ColourOf(expected[y - 4][x - 6]) : kBackground;
            ASSERT_EQ(want, g->Pixel(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(g->SelectionProblems().empty());
    Host().ReleaseObject(g);
}

// A host without QORAGetControlEnabled reports every control disabled.
TEST(ClassicArrowsHost, WithoutTheEnabledEntryTheDisabledLookIsDrawnAndClicksAreRefused) {
    harness::HostOptions options;
    options.withheld = {"QORAGetControlEnabled"};
    harness::EmulatedHost host(options);
    harness::Platform().forcedThemeActive = 0;
    harness::PlacedControl& c = host.Place("UpDownArrows", {0, 0, 23, 13});
    EXPECT_FALSE(c.MouseDown(5, 5));
    EXPECT_TRUE(c.LogTexts().empty());
    c.Redraw();
    const Picture expected = DisabledClassicPicture();
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(ColourOf(expected[y][x]), host.Pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(harness::Platform().liveObjects.empty());
}

}  // namespace
}  // namespace arrows_test
