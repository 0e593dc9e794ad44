// The bare host: the plugin registers its classes with it and draws through it, and each
// live bare host has a copy of the plugin of its own.
#include <gtest/gtest.h>

#include <string>

#include "harness/bare_host.h"

namespace {

const char* const kClasses[] = {"BevelButton", "ChasingArrows", "ProgressWheel", "LittleArrows", "UpDownArrows",
                                "Placard",     "Separator",     "PopupArrow",    "DisclosureTriangle", "ImageWell"};

TEST(BareHost, EachLiveHostEntersACopyOfThePluginOfItsOwn) {
    harness::BareHost first;
    harness::BareHost second;
    ASSERT_EQ("", first.Problem());
    ASSERT_EQ("", second.Problem());
    EXPECT_NE(first.Plugin(), second.Plugin());
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, first.Definition(name));
        ASSERT_NE(nullptr, second.Definition(name));
        EXPECT_NE(first.Definition(name), second.Definition(name));
    }
}

TEST(BareHost, EveryClassDrawsInsideItsBounds) {
    const COLORREF background = RGB(0x12, 0x34, 0x56);
    harness::BareHost host;
    ASSERT_EQ("", host.Problem());
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        // Bounds 4 pixels in from every side of the surface: the margin must stay untouched.
        harness::BareControl& c = host.Place(name, {4, 4, 36, 44});
        harness::BareGraphics* g = host.NewGraphics(48, 40, background);
        c.OffscreenRedraw(g);
        int inside = 0, outside = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool drawn = g->surface->Pixel(x, y) != background;
                const bool in = x >= 4 && x < 44 && y >= 4 && y < 36;
                (in ? inside : outside) += drawn;
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(0, outside);
        host.ReleaseGraphics(g);
        host.Remove(c);
    }
}

}  // namespace
