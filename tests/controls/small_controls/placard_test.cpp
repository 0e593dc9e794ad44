// Placard: the panel read back pixel by pixel enabled (Value false and true) and disabled,
// tiny panels and the Value row (the mouse: pass_through_mouse_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "system_colour_change.h"
#include "tests/common/clean_host.h"

namespace {

using harness::kLogInvalidate;

using harness::Texts;

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kDisabledFrame = RGB(0x99, 0x99, 0x99);
const COLORREF kDisabledFill = RGB(0xEE, 0xEE, 0xEE);

struct Look {
    bool enabled;
    bool value;
};

// Whether a line from a to b, straight across or down, covers (x, y): from its start up
// to but not including its end, as LineTo draws.
bool OnLine(int ax, int ay, int bx, int by, int x, int y) {
    if (ax == bx && x == ax) return ay < by ? (y >= ay && y < by) : (y <= ay && y > by);
    if (ay == by && y == ay) return ax < bx ? (x >= ax && x < bx) : (x <= ax && x > bx);
    return false;
}

// The colour of a pixel of a w x h panel at (x, y) relative to its top-left corner: the
// outline on the outer ring, the fill inside it (L, T, R, B the inner rectangle), then the
// light edge (L, B - 2) -> (L, T) -> (R - 1, T) and over it the dark edge
// (R - 1, T + 1) -> (R - 1, B - 1) -> (L, B - 1). An inner area less than one pixel wide
// or two high has no room for edges. Disabled: a grey outline and a pale fill, no edges.
COLORREF PanelPixel(Look look, int w, int h, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return kBackground;
    const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
    if (!look.enabled) return ring ? kDisabledFrame : kDisabledFill;
    if (ring) return kBlack;
    const int L = 1, T = 1, R = w - 1, B = h - 1;
    if (R - L >= 1 && B - T >= 2) {
        if (OnLine(R - 1, T + 1, R - 1, B - 1, x, y) || OnLine(R - 1, B - 1, L, B - 1, x, y))
            return GetSysColor(look.value ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW);
        if (OnLine(L, B - 2, L, T, x, y) || OnLine(L, T, R - 1, T, x, y)) return GetSysColor(COLOR_BTNHIGHLIGHT);
    }
    return GetSysColor(look.value ? COLOR_BTNSHADOW : COLOR_BTNFACE);
}

class Placard : public ::testing::Test {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host_); }

    // The window around and under the control, against the panel's pixels.
    void ExpectPanel(const harness::PlacedControl& c, Look look) {
        const int w = c.bounds.right - c.bounds.left, h = c.bounds.bottom - c.bounds.top;
        for (int y = c.bounds.top - 2; y < c.bounds.bottom + 2; ++y)
            for (int x = c.bounds.left - 2; x < c.bounds.right + 2; ++x)
                if (x >= 0 && y >= 0) {
                    ASSERT_EQ(PanelPixel(look, w, h, x - c.bounds.left, y - c.bounds.top), host_.Pixel(x, y))
                        << "enabled " << look.enabled << " value " << look.value << " at " << x << "," << y;
                }
    }

    harness::EmulatedHost host_;
};

TEST_F(Placard, DrawsEachLookAtTheDefaultSize) {
    const Look looks[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    const HostRect placements[] = {{0, 0, 64, 64}, {40, 100, 104, 164}};
    for (const HostRect& bounds : placements)
        for (Look look : looks) {
            host_.WindowSurface().Fill(kBackground);
            harness::PlacedControl& c = host_.Place("Placard", bounds);
            c.enabled = look.enabled;
            c.SetBoolean("Value", look.value);
            c.Redraw();
            ExpectPanel(c, look);
            host_.Remove(c);
        }
}

TEST_F(Placard, SpotChecksOfTheDefaultPanel) {
    harness::PlacedControl& c = host_.Place("Placard", {0, 0, 64, 64});
    c.Redraw();
    EXPECT_EQ(kBlack, host_.Pixel(0, 0));
    EXPECT_EQ(kBlack, host_.Pixel(63, 63));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), host_.Pixel(1, 61));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), host_.Pixel(61, 1));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), host_.Pixel(62, 2));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), host_.Pixel(2, 62));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), host_.Pixel(1, 62));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), host_.Pixel(62, 1));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), host_.Pixel(30, 30));
}

TEST_F(Placard, TinyPanelsShowTheirOutlineAndNoEdgesOverIt) {
    struct Tiny {
        HostRect bounds;
        bool value;
    };
    const Tiny cases[] = {
        {{10, 10, 12, 12}, false},  // 2 x 2: outline only
        {{10, 10, 13, 13}, false},  // 3 x 3: outline round one fill pixel
        {{10, 10, 13, 13}, true},
        {{10, 10, 11, 11}, false},  // 1 x 1: one outline pixel
        {{10, 10, 12, 30}, false},  // 20 x 2
        {{10, 10, 40, 13}, true},   // 3 x 30: a one-pixel inner column, edges within it
    };
    for (const Tiny& t : cases) {
        host_.WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = host_.Place("Placard", t.bounds);
        c.SetBoolean("Value", t.value);
        c.Redraw();
        ExpectPanel(c, {true, t.value});
        host_.Remove(c);
    }
}

TEST_F(Placard, OffscreenDrawsAtTheBoundsUnshifted) {
    harness::PlacedControl& c = host_.Place("Placard", {10, 30, 50, 90});
    c.SetBoolean("Value", true);
    harness::GraphicsObject* g = host_.NewOffscreenGraphics(120, 80, 50, 20, kBackground);
    c.OffscreenRedraw(g);
    EXPECT_TRUE(g->SelectionProblems().empty());
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(PanelPixel({true, true}, 60, 40, x - 30, y - 10), g->Pixel(x, y)) << x << "," << y;
    host_.ReleaseObject(g);
}

TEST_F(Placard, FollowsAChangedSystemColour) {
    const COLORREF changed = RGB(0x31, 0x62, 0x93);
    ASSERT_NE(changed, GetSysColor(COLOR_BTNFACE));
    harness::PlacedControl& c = host_.Place("Placard", {0, 0, 64, 64});
    {
        SystemColourChange change(COLOR_BTNFACE, changed);
        c.Redraw();
    }
    EXPECT_EQ(changed, host_.Pixel(30, 30));
    EXPECT_EQ(changed, host_.Pixel(1, 62));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), host_.Pixel(1, 1));
}

TEST_F(Placard, ValueStartsFalseAndItsSetterStoresTheLowByteAndAsksForARedraw) {
    harness::PlacedControl& c = host_.Place("Placard", {0, 0, 64, 64});
    EXPECT_FALSE(c.GetBoolean("Value"));
    // The row's words are checked with every class's (tests/registry/definition_rows_test.cpp).
    const PropertyEntry* row = c.Property("Value");
    ASSERT_NE(nullptr, row);
    ASSERT_NE(DIRECT_ACCESS, row->setter);
    auto setter = reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, int32_t)>(row->setter);
    const int32_t values[] = {1, 0x101, 0x100, 0};
    const uint8_t stored[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        setter(c.Instance(), row->param, values[i]);
        EXPECT_EQ(stored[i], c.Field<uint8_t>(8)) << values[i];
    }
    EXPECT_EQ((Texts{kLogInvalidate, kLogInvalidate, kLogInvalidate, kLogInvalidate}), c.LogTexts());
}

TEST(PlacardHost, WithoutTheEnabledEntryThePanelDrawsDisabled) {
    harness::HostOptions options;
    options.withheld = {"QORAGetControlEnabled"};
    harness::EmulatedHost host(options);
    harness::PlacedControl& c = host.Place("Placard", {0, 0, 64, 64});
    c.Redraw();
    EXPECT_EQ(kDisabledFrame, host.Pixel(0, 0));
    EXPECT_EQ(kDisabledFill, host.Pixel(1, 1));
    EXPECT_EQ(kDisabledFill, host.Pixel(62, 62));
    EXPECT_TRUE(harness::Platform().liveObjects.empty());
}

}  // namespace
