// Separator: the etched line read back pixel by pixel for wide, square, tall, thin and
// negative bounds, in both redraw paths, following the system colours.
#include <gtest/gtest.h>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "system_colour_change.h"
#include "tests/common/clean_host.h"

namespace {

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);

// Offscreen surfaces map logical (-kShift, -kShift) to their first pixel, so controls at
// negative coordinates can be read back too.
const int kShift = 20;
const int kSurface = 120;

struct SeparatorCase {
    const char* name;
    HostRect bounds;  // top, left, bottom, right
    bool horizontal;
    int line;  // the row (horizontal) or column (vertical) of the shadow line
};

// Middles truncate toward zero: (-5 + 0) / 2 is -2, not -3.
const SeparatorCase kCases[] = {
    {"default size", {0, 0, 4, 64}, true, 2},
    {"odd height", {10, 5, 15, 60}, true, 12},
    {"square draws vertically", {10, 20, 30, 40}, false, 30},
    {"tall", {5, 5, 45, 9}, false, 7},
    {"one pixel high", {20, 10, 21, 50}, true, 20},
    {"one pixel wide", {0, 40, 30, 41}, false, 40},
    {"negative, as the host may place it", {-3, -10, 0, 30}, true, -1},
    {"negative with both lines inside", {-5, -10, 0, 30}, true, -2},
    {"negative and vertical", {-10, -7, 10, 0}, false, -3},
};

// Both lines of a separator without width or height would lie outside it.
TEST(SeparatorBounds, EmptyOrNegativeSizeDrawsNothing) {
    const HostRect cases[] = {
        {30, 40, 20, 10},  // negative both ways
        {10, 40, 40, 40},  // no width: would be vertical
        {20, 10, 20, 70},  // no height: would be horizontal
        {20, 10, 20, 10},  // neither
    };
    harness::EmulatedHost host;
    for (const HostRect& b : cases) {
        harness::PlacedControl& c = host.Place("Separator", b);
        harness::GraphicsObject* g = host.NewOffscreenGraphics(kSurface, kSurface, 0, 0, kBackground);
        c.OffscreenRedraw(g);
        for (int y = 0; y < kSurface; ++y)
            for (int x = 0; x < kSurface; ++x)
                ASSERT_EQ(kBackground, g->Pixel(x, y)) << b.top << " " << b.left << " " << b.bottom << " " << b.right
                                                       << " at " << x << "," << y;
        host.ReleaseObject(g);
        host.Remove(c);
    }
}

bool Inside(const HostRect& b, int x, int y) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; }

// The colour the separator leaves at a logical point: the shadow line across the middle,
// the highlight line one further (just outside the bounds of a one-pixel separator), each
// from the start edge up to but not including the end edge; elsewhere the surface
// untouched. The window shows only what lies inside the control.
COLORREF Expected(const SeparatorCase& c, int x, int y, bool onlyInside) {
    if (onlyInside && !Inside(c.bounds, x, y)) return kBackground;
    const int along = c.horizontal ? x : y;
    const int start = c.horizontal ? c.bounds.left : c.bounds.top;
    const int end = c.horizontal ? c.bounds.right : c.bounds.bottom;
    if (along < start || along >= end) return kBackground;
    const int across = c.horizontal ? y : x;
    if (across == c.line) return GetSysColor(COLOR_BTNSHADOW);
    if (across == c.line + 1) return GetSysColor(COLOR_BTNHIGHLIGHT);
    return kBackground;
}

class Separator : public ::testing::TestWithParam<SeparatorCase> {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host_, test_common::kWhileControlsPlaced); }

    // An offscreen redraw through a graphics whose origin is (50, 20), which the separator
    // must not apply.
    void DrawOffscreenAndCompare(harness::PlacedControl& c, const SeparatorCase& expected) {
        harness::GraphicsObject* g = host_.NewOffscreenGraphics(kSurface, kSurface, 50, 20, kBackground);
        SetWindowOrgEx(g->Dc(), -kShift, -kShift, nullptr);
        c.OffscreenRedraw(g);
        EXPECT_TRUE(g->SelectionProblems().empty());
        for (int y = -kShift; y < kSurface - kShift; ++y)
            for (int x = -kShift; x < kSurface - kShift; ++x)
                ASSERT_EQ(Expected(expected, x, y, false), g->Pixel(x + kShift, y + kShift)) << x << "," << y;
        host_.ReleaseObject(g);
    }

    harness::EmulatedHost host_;
};

TEST_P(Separator, OffscreenDrawsTheLinesAtTheBoundsUnshifted) {
    harness::PlacedControl& c = host_.Place("Separator", GetParam().bounds);
    DrawOffscreenAndCompare(c, GetParam());
}

TEST_P(Separator, RedrawDrawsTheSameLinesInTheWindow) {
    // Of a control at negative coordinates the window shows the part from 0, 0 on.
    harness::PlacedControl& c = host_.Place("Separator", GetParam().bounds);
    c.Redraw();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(Expected(GetParam(), x, y, true), host_.Pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Bounds, Separator, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeparatorCase>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ? *p : '_';
                             return n;
                         });

class SeparatorClass : public ::testing::Test {
protected:
    harness::EmulatedHost host_;
};

TEST_F(SeparatorClass, FollowsAChangedSystemColour) {
    const COLORREF changed = RGB(0x20, 0x80, 0x40);
    ASSERT_NE(changed, GetSysColor(COLOR_BTNSHADOW));
    harness::PlacedControl& c = host_.Place("Separator", {0, 0, 4, 64});
    {
        SystemColourChange change(COLOR_BTNSHADOW, changed);
        c.Redraw();
    }
    for (int x = 0; x < 64; ++x) {
        ASSERT_EQ(changed, host_.Pixel(x, 2)) << x;
        ASSERT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), host_.Pixel(x, 3)) << x;
    }
    EXPECT_NE(changed, GetSysColor(COLOR_BTNSHADOW)) << "the colour is put back";
}

TEST_F(SeparatorClass, EachInstanceHoldsOneLoadOfTheVisualStylesLibrary) {
    const int loads = harness::Platform().uxthemeLoads;
    const int frees = harness::Platform().uxthemeFrees;
    harness::PlacedControl& a = host_.Place("Separator", {0, 0, 4, 64});
    harness::PlacedControl& b = host_.Place("Separator", {10, 0, 14, 64});
    EXPECT_EQ(loads + 2, harness::Platform().uxthemeLoads);
    host_.Remove(a);
    host_.Remove(b);
    EXPECT_EQ(frees + 2, harness::Platform().uxthemeFrees);
    EXPECT_TRUE(harness::ThemeHandleProblems().empty());
}

TEST_F(SeparatorClass, TakesNoInputAndLogsNothing) {
    harness::PlacedControl& c = host_.Place("Separator", {0, 0, 4, 64});
    EXPECT_FALSE(c.MouseDown(1, 1));
    c.Open();
    c.Close();
    c.StateChanged(3);
    EXPECT_EQ(0, c.NativeHandle());
    c.Redraw();
    EXPECT_TRUE(c.LogTexts().empty());
    EXPECT_EQ(0u, c.Definition().propertyCount + c.Definition().methodCount + c.Definition().eventCount);
}

}  // namespace
