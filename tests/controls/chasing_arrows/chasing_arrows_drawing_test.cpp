// Drawing of the busy wheels: the shade of every dot, the 16 x 16 corner only, the
// offscreen shift by the graphics origin, and the definition both classes share.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/pixel_check.h"
#include "harness/placed_control.h"
#include "wheel_expectation.h"
#include "tests/common/clean_host.h"

namespace {

using wheel_test::Expected;
using wheel_test::kBackground;

std::vector<std::string> None() { return {}; }

class BusyWheelDrawing : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host, test_common::kWhileControlsPlaced); }
    harness::PlacedControl& Place(HostRect bounds) { return host.Place(GetParam(), bounds); }
    uint32_t& Phase(harness::PlacedControl& c) { return c.Field<uint32_t>(4); }

    harness::EmulatedHost host;
};

TEST_P(BusyWheelDrawing, PhaseZeroShadesEachPositionAndTouchesOnlyTheTopLeftSquare) {
    // 40 x 40: the wheel still takes only the 16 x 16 square at the corner.
    harness::PlacedControl& c = Place({10, 20, 50, 60});
    c.Redraw();
    EXPECT_EQ(None(), harness::PixelMismatches(host.WindowSurface(), Expected({{20, 10, 0}})));
    // The named dots: top left darkest, top lightest, left and top right next to them.
    EXPECT_EQ(wheel_test::ShadeColour(0), host.Pixel(20 + 2 + 1, 10 + 2 + 1));
    EXPECT_EQ(wheel_test::ShadeColour(7), host.Pixel(20 + 6 + 1, 10 + 0 + 1));
    EXPECT_EQ(wheel_test::ShadeColour(1), host.Pixel(20 + 0 + 1, 10 + 6 + 1));
    EXPECT_EQ(wheel_test::ShadeColour(6), host.Pixel(20 + 10 + 1, 10 + 2 + 1));
}

TEST_P(BusyWheelDrawing, RedrawRepaintsTheCurrentPhaseOverThePreviousFrame) {
    harness::PlacedControl& c = Place({10, 20, 26, 36});
    for (uint32_t phase : {5u, 2u, 7u}) {
        Phase(c) = phase;
        c.Redraw();
        EXPECT_EQ(None(), harness::PixelMismatches(host.WindowSurface(), Expected({{20, 10, int(phase)}})))
            << "phase " << phase;
    }
}

TEST_P(BusyWheelDrawing, ControlSmallerThanTheWheelShowsOnlyThePartInsideIt) {
    // 10 wide, 7 high at (20, 10): the dots of the right and bottom are cut away. Drawn
    // offscreen, where the surface reaches past the control.
    harness::PlacedControl& c = Place({10, 20, 17, 30});
    Phase(c) = 2;
    const COLORREF fill = RGB(1, 2, 3);
    harness::GraphicsObject* g = host.NewOffscreenGraphics(60, 40, 0, 0, fill);
    c.OffscreenRedraw(g);
    const auto wheel = Expected({{20, 10, 2}}, fill);
    EXPECT_EQ(None(), harness::PixelMismatches(*g->surface, [&](int x, int y) {
                  return x >= 20 && x < 30 && y >= 10 && y < 17 ? wheel(x, y) : fill;
              }));
    EXPECT_EQ(None(), g->SelectionProblems());
    host.ReleaseObject(g);
}

struct OffscreenCase {
    const char* what;
    int32_t originX;
    int32_t originY;
    bool reportsOrigin;
    int x0;
    int y0;
};

TEST_P(BusyWheelDrawing, OffscreenRedrawShiftsTheCornerByTheGraphicsOrigin) {
    const OffscreenCase cases[] = {
        {"origin (50, 20)", 50, 20, true, 60 - 50, 30 - 20},
        {"no origin reported: zero", 50, 20, false, 60, 30},
        // The shifted bounds are host rectangle values again: 16 bits, wrapping.
        {"origin beyond 16 bits", 50 + 65536, 20 - 65536, true, 60 - 50, 30 - 20},
    };
    harness::PlacedControl& c = Place({30, 60, 70, 100});
    Phase(c) = 3;
    for (const OffscreenCase& k : cases) {
        SCOPED_TRACE(k.what);
        const COLORREF fill = RGB(1, 2, 3);
        harness::GraphicsObject* g = host.NewOffscreenGraphics(200, 120, k.originX, k.originY, fill);
        g->reportsOrigin = k.reportsOrigin;
        c.OffscreenRedraw(g);
        EXPECT_EQ(None(), harness::PixelMismatches(*g->surface, Expected({{k.x0, k.y0, 3}}, fill)));
        EXPECT_EQ(None(), g->SelectionProblems());
        host.ReleaseObject(g);
    }
    // The window itself was never drawn on.
    EXPECT_EQ(None(), harness::PixelMismatches(host.WindowSurface(), Expected({})));
}

TEST_P(BusyWheelDrawing, DefinitionFillsItsSlotsAndNoRows) {
    const ControlDefinition& d = *host.Definition(GetParam());
    EXPECT_EQ(0u, d.propertyCount);
    EXPECT_EQ(0u, d.methodCount);
    EXPECT_EQ(0u, d.eventCount);
    EXPECT_EQ(nullptr, d.interfaces);
    EXPECT_EQ(0u, d.attributeCount);
    EXPECT_EQ(host.Definition("ChasingArrows")->behaviour, d.behaviour);
    const void* const* slots = reinterpret_cast<const void* const*>(d.behaviour);
    const std::vector<int> filled = {0, 1, 2, 9, 10, 11, 12, 19, 21};
    for (int slot = 0; slot < 28; ++slot) {
        const bool expected = std::find(filled.begin(), filled.end(), slot) != filled.end();
        EXPECT_EQ(expected, slots[slot] != nullptr) << "slot " << slot;
    }
    harness::PlacedControl& c = Place({0, 0, 16, 16});
    EXPECT_EQ(0, c.NativeHandle());
}

INSTANTIATE_TEST_SUITE_P(Classes, BusyWheelDrawing, ::testing::Values("ChasingArrows", "ProgressWheel"));

// Each construction takes a load of the visual-styles library and each destruction gives
// it back, although the wheel never draws themed.
TEST(BusyWheelTheme, EachInstanceHoldsOneLoadOfTheStylesLibrary) {
    const bool absent = getenv("CLASSIC_UXTHEME") != nullptr;
    harness::EmulatedHost host;
    harness::PlacedControl& a = host.Place("ChasingArrows", {0, 0, 16, 16});
    harness::PlacedControl& b = host.Place("ProgressWheel", {0, 20, 16, 36});
    EXPECT_EQ(absent ? 0 : 2, harness::Platform().uxthemeLoads);
    EXPECT_EQ(0, harness::Platform().uxthemeFrees);
    a.Redraw();
    EXPECT_TRUE(harness::Platform().themeCalls.empty());
    host.Remove(a);
    EXPECT_EQ(absent ? 0 : 1, harness::Platform().uxthemeFrees);
    host.Remove(b);
    EXPECT_EQ(harness::Platform().uxthemeLoads, harness::Platform().uxthemeFrees);
    EXPECT_EQ(None(), host.Errors());
}

}  // namespace
