// The set-dot focus ring against the system's own focus rectangle: on a blank surface the
// ring sets exactly the pixels DrawFocusRect inverts, with the alternate-pixel pen and
// with the dots set one by one, at every size and at odd and even corners, also through a
// DC whose window origin is moved as the host's control graphics have it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "harness/surface.h"
#include "support/focus_ring.h"

namespace {

const COLORREF kBlank = RGB(0xFF, 0xFF, 0xFF);
const int kSurface = 40;

// Which pixels a drawing changed on a blank surface, as one character each.
std::string Changed(const std::function<void(HDC)>& draw, POINT origin) {
    harness::Surface surface(kSurface, kSurface, kBlank);
    SetWindowOrgEx(surface.Dc(), origin.x, origin.y, nullptr);
    draw(surface.Dc());
    std::string marks;
    for (int y = 0; y < kSurface; ++y) {
        for (int x = 0; x < kSurface; ++x) marks += surface.Pixel(x, y) == kBlank ? '.' : '#';
        marks += '\n';
    }
    return marks;
}

struct Way {
    const char* name;
    std::function<void(HDC, const RECT&)> draw;
    COLORREF colour;  // of the dots it sets
};

const COLORREF kOwnColour = RGB(1, 2, 3);
const Way kWays[] = {
    {"the alternate-pixel pen", [](HDC dc, const RECT& r) { support::DrawSetFocusRing(dc, r); },
     support::FocusDotColour()},
    {"dots set one by one", [](HDC dc, const RECT& r) { support::SetFocusRingDots(dc, r, kOwnColour); }, kOwnColour},
};

TEST(SetFocusRing, SetsExactlyThePixelsDrawFocusRectInverts) {
    for (const POINT origin : {POINT{0, 0}, POINT{3, 5}})
        for (int width = 2; width <= 24; ++width)
            for (int height = 2; height <= 24; ++height)
                for (int left : {6, 7})
                    for (int top : {6, 7}) {
                        const RECT ring = {left + origin.x, top + origin.y, left + origin.x + width,
                                           top + origin.y + height};
                        const std::string system = Changed([&](HDC dc) { DrawFocusRect(dc, &ring); }, origin);
                        for (const Way& way : kWays)
                            ASSERT_EQ(system, Changed([&](HDC dc) { way.draw(dc, ring); }, origin))
                                << way.name << ": " << width << " x " << height << " at " << ring.left << ", "
                                << ring.top << ", window origin " << origin.x << ", " << origin.y;
                    }
}

// Drawn again, the ring stays as it was: its dots are set, not toggled, in the colour
// inverting the button face gives.
TEST(SetFocusRing, DotsAreSetNotToggled) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE) ^ 0x00FFFFFF, support::FocusDotColour());
    const RECT ring = {5, 5, 20, 16};
    for (const Way& way : kWays) {
        harness::Surface surface(kSurface, kSurface, kBlank);
        way.draw(surface.Dc(), ring);
        way.draw(surface.Dc(), ring);
        int dots = 0;
        for (int y = 0; y < kSurface; ++y)
            for (int x = 0; x < kSurface; ++x) {
                const COLORREF pixel = surface.Pixel(x, y);
                if (pixel == kBlank) continue;
                ++dots;
                EXPECT_EQ(way.colour, pixel) << way.name << " at " << x << ", " << y;
            }
        EXPECT_EQ((2 * (15 + 11) - 4) / 2, dots) << way.name << ": every other pixel of the outline";
    }
}

TEST(SetFocusRing, EmptyRingsDrawNothing) {
    const std::string blank = Changed([](HDC) {}, {0, 0});
    for (const RECT ring : {RECT{5, 5, 5, 20}, RECT{5, 5, 20, 5}, RECT{20, 20, 5, 5}})
        for (const Way& way : kWays) EXPECT_EQ(blank, Changed([&](HDC dc) { way.draw(dc, ring); }, {0, 0})) << way.name;
}

}  // namespace
