// The themed form with Wine's own "Spin" theme: the parts and states handed to
// DrawThemeBackground, the pixels against the test's own drawing of the same parts, the
// hover tracking, and the one class-wide theme handle across several controls.
#include "arrows_fixture.h"
#include "harness/own_theme.h"
#include "support/focus_ring.h"
#include "tests/common/system_focus_ring.h"

#include <functional>
#include <string>

namespace arrows_test {
namespace {

using harness::kLogInvalidate;

// Part and state of one button drawn; the rectangle follows from the part.
struct Drawn {
    int part;
    int state;
    bool operator==(const Drawn& o) const { return part == o.part && state == o.state; }
};
std::ostream& operator<<(std::ostream& out, const Drawn& d) { return out << "(" << d.part << ", " << d.state << ")"; }

const int kUp = 1, kDown = 2;
const int kNormal = 1, kHot = 2, kPressed = 3, kDisabled = 4;

RECT ButtonRect(int part, int left, int top) {
    return part == kUp ? RECT{left, top, left + 13, top + 11} : RECT{left, top + 12, left + 13, top + 23};
}

class ThemedArrows : public ArrowsTest {
protected:
    harness::PlacedControl& PlaceThemed(const char* className, HostRect bounds = {20, 30, 43, 43}) {
        harness::PlacedControl& c = Place(className, bounds);
        EXPECT_NE(nullptr, CurrentHandle()) << "Wine's light theme opens Spin";
        return c;
    }
    // The handle the latest construction opened.
    HANDLE CurrentHandle() const {
        std::vector<harness::ThemeCall> opens = ThemeCalls("OpenThemeData");
        return opens.empty() ? nullptr : opens.back().theme;
    }
    // The buttons drawn since the calls were cleared, each checked for handle and rectangle.
    std::vector<Drawn> ButtonsDrawn(const harness::PlacedControl& c, HANDLE theme) const {
        std::vector<Drawn> drawn;
        for (const harness::ThemeCall& call : ThemeCalls("DrawThemeBackground")) {
            EXPECT_EQ(theme, call.theme);
            EXPECT_NE(nullptr, call.dc);
            EXPECT_TRUE(call.hasRect);
            const RECT want = ButtonRect(call.part, c.bounds.left, c.bounds.top);
            EXPECT_TRUE(EqualRect(&want, &call.rect)) << "part " << call.part << " drawn at " << call.rect.left << ","
                                                      << call.rect.top << "," << call.rect.right << ","
                                                      << call.rect.bottom;
            drawn.push_back({call.part, call.state});
        }
        return drawn;
    }
};

struct Look {
    const char* name;
    std::function<void(harness::PlacedControl&)> act;  // draws, one way or another
    std::vector<Drawn> drawn;
};

// Bounds {20, 30, 60, 70}: left 30, top 20.
const Look kLooks[] = {
    {"at rest", [](harness::PlacedControl& c) { c.Redraw(); }, {{kUp, kNormal}, {kDown, kNormal}}},
    {"hovering the upper button",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 24);
         c.Redraw();
     },
     {{kUp, kHot}, {kDown, kNormal}}},
    {"hovering the divider row",
     [](harness::PlacedControl& c) {
         c.MouseMove(42, 31);
         c.Redraw();
     },
     {{kUp, kHot}, {kDown, kNormal}}},
    {"hovering the lower button",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 32);
         c.Redraw();
     },
     {{kUp, kNormal}, {kDown, kHot}}},
    {"hovering beside the arrows",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 24);
         c.MouseMove(50, 24);
         c.Redraw();
     },
     {{kUp, kNormal}, {kDown, kNormal}}},
    {"hover gone on exit",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 32);
         c.MouseExit();
         c.Redraw();
     },
     {{kUp, kNormal}, {kDown, kNormal}}},
    {"pressing the upper button", [](harness::PlacedControl& c) { c.MouseDown(35, 24); }, {{kUp, kPressed}}},
    {"pressing the lower button", [](harness::PlacedControl& c) { c.MouseDown(35, 40); }, {{kDown, kPressed}}},
    // The host erases before it redraws: the pressed button comes with its partner, in the
    // state it has at rest.
    {"redrawn while the upper button is held",
     [](harness::PlacedControl& c) {
         c.MouseDown(35, 24);
         harness::Platform().themeCalls.clear();
         c.Host().WindowSurface().Fill(kBackground);
         c.Redraw();
     },
     {{kUp, kPressed}, {kDown, kNormal}}},
    {"redrawn while the lower button is held, the upper one hovered",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 24);
         c.MouseDown(35, 40);
         harness::Platform().themeCalls.clear();
         c.Host().WindowSurface().Fill(kBackground);
         c.Redraw();
     },
     {{kUp, kHot}, {kDown, kPressed}}},
    {"redrawn offscreen while the upper button is held",
     [](harness::PlacedControl& c) {
         c.MouseDown(35, 24);
         harness::Platform().themeCalls.clear();
         c.Host().WindowSurface().Fill(kBackground);
         c.OffscreenRedraw(nullptr);
     },
     {{kUp, kPressed}, {kDown, kNormal}}},

    {"dragged off the pressed button",
     [](harness::PlacedControl& c) {
         c.MouseDown(35, 24);
         harness::Platform().themeCalls.clear();
         c.MouseDrag(35, 40);
     },
     {{kUp, kNormal}, {kDown, kNormal}}},
    {"disabled",
     [](harness::PlacedControl& c) {
         c.enabled = false;
         c.Redraw();
     },
     {{kUp, kDisabled}, {kDown, kDisabled}}},
    {"disabled while hovered",
     [](harness::PlacedControl& c) {
         c.MouseMove(35, 24);
         c.enabled = false;
         c.Redraw();
     },
     {{kUp, kDisabled}, {kDown, kDisabled}}},
};

TEST_F(ThemedArrows, PartsAndStatesForEachLook) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        harness::PlacedControl& c = PlaceThemed("UpDownArrows", {20, 30, 60, 70});
        HANDLE theme = CurrentHandle();
        ClearThemeCalls();
        look.act(c);
        EXPECT_EQ(look.drawn, ButtonsDrawn(c, theme));
        Host().Remove(c);
    }
}

// What the plugin drew over the arrows' area equals the test's own drawing of the same parts
// and states on the same background; a button not drawn, and the divider row, keep it.
TEST_F(ThemedArrows, PixelsEqualTheThemesOwnDrawing) {
    harness::OwnTheme own(L"Spin");
    ASSERT_TRUE(own.Usable());
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        Host().WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = PlaceThemed("LittleArrows", {20, 30, 60, 70});
        look.act(c);
        harness::Surface expected(13, 23, kBackground);
        for (const Drawn& d : look.drawn) {
            own.Draw(expected.Dc(), d.part, d.state, ButtonRect(d.part, 0, 0));
            ASSERT_NE(kBackground, expected.Pixel(6, d.part == kUp ? 5 : 17)) << "the theme draws " << d;
        }
        ExpectWindowEquals(Host(), 30, 20, expected);
        Host().Remove(c);
    }
}

TEST_F(ThemedArrows, FocusRingOnePixelInsideTheWholeBoundsUnlessDisabled) {
    harness::OwnTheme own(L"Spin");
    ASSERT_TRUE(own.Usable());
    for (const HostRect& bounds : {HostRect{20, 30, 43, 43}, HostRect{20, 30, 60, 80}}) {
        for (bool enabled : {true, false}) {
            Host().WindowSurface().Fill(kBackground);
            harness::PlacedControl& c = PlaceThemed("UpDownArrows", bounds);
            c.SetBoolean("AcceptFocus", true);
            c.GainedFocus();
            c.enabled = enabled;
            c.Redraw();
            const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
            harness::Surface expected(width, height, kBackground);
            const int state = enabled ? kNormal : kDisabled;
            own.Draw(expected.Dc(), kUp, state, ButtonRect(kUp, 0, 0));
            own.Draw(expected.Dc(), kDown, state, ButtonRect(kDown, 0, 0));
            // Set dots where the system's focus rectangle has its dots: the buttons leave the
            // divider row alone, so an inverting ring would toggle there.
            if (enabled) test_common::SystemFocusRing({1, 1, width - 1, height - 1}).SetDots(expected, support::FocusDotColour());
            ExpectWindowEquals(Host(), bounds.left, bounds.top, expected);
            Host().Remove(c);
        }
    }
}

// Every move asks for a repaint, changed or not; the hover code is kept in the data.
TEST_F(ThemedArrows, HoverFollowsThePointer) {
    harness::PlacedControl& c = PlaceThemed("LittleArrows", {20, 30, 60, 70});
    struct Move {
        int x, y, hover;
    };
    for (const Move& m : {Move{35, 24, 1}, Move{36, 25, 1}, Move{35, 32, 2}, Move{43, 30, 0}, Move{35, 43, 0}}) {
        c.MouseMove(m.x, m.y);
        EXPECT_EQ(m.hover, c.Field<uint8_t>(20)) << m.x << "," << m.y;
    }
    c.MouseMove(35, 24);
    c.MouseExit();
    EXPECT_EQ(0, c.Field<uint8_t>(20));
    EXPECT_EQ(Texts(7, kLogInvalidate), c.LogTexts());
}

// ---- The class-wide handle --------------------------------------------------------------

// Each construction opens a new handle (no window, "Spin") and closes the one it replaces;
// every remaining control draws with the newest until the last one goes.
TEST_F(ThemedArrows, SeveralControlsShareTheNewestHandle) {
    harness::PlacedControl& a = PlaceThemed("LittleArrows", {0, 0, 23, 13});
    harness::PlacedControl& b = PlaceThemed("UpDownArrows", {0, 20, 23, 33});
    harness::PlacedControl& c = PlaceThemed("LittleArrows", {0, 40, 23, 53});
    std::vector<harness::ThemeCall> opens = ThemeCalls("OpenThemeData");
    ASSERT_EQ(3u, opens.size());
    for (const harness::ThemeCall& open : opens) {
        EXPECT_EQ(L"Spin", open.className);
        EXPECT_EQ(nullptr, open.window);
    }
    std::vector<harness::ThemeCall> closes = ThemeCalls("CloseThemeData");
    ASSERT_EQ(2u, closes.size());
    EXPECT_EQ(opens[0].theme, closes[0].theme);
    EXPECT_EQ(opens[1].theme, closes[1].theme);
    HANDLE newest = opens[2].theme;

    Host().Remove(c);
    Host().Remove(a);
    EXPECT_EQ(2u, ThemeCalls("CloseThemeData").size()) << "one control still draws with it";
    ClearThemeCalls();
    b.Redraw();
    EXPECT_EQ((std::vector<Drawn>{{kUp, kNormal}, {kDown, kNormal}}), ButtonsDrawn(b, newest));
    Host().Remove(b);
    closes = ThemeCalls("CloseThemeData");
    ASSERT_EQ(1u, closes.size());
    EXPECT_EQ(newest, closes[0].theme);
}

// Themes switched off before a construction: from then on every arrow control draws
// classic and stops following the pointer; switched on again, the next one brings it back.
TEST_F(ThemedArrows, ThemesSwitchedOffBetweenConstructions) {
    harness::PlacedControl& a = PlaceThemed("UpDownArrows", {20, 30, 43, 43});
    harness::Platform().forcedThemeActive = 0;
    harness::PlacedControl& b = Place("LittleArrows", {20, 60, 43, 73});
    EXPECT_EQ(1u, ThemeCalls("OpenThemeData").size());
    EXPECT_EQ(1u, ThemeCalls("CloseThemeData").size());
    ClearThemeCalls();
    a.Redraw();
    b.Redraw();
    EXPECT_TRUE(ThemeCalls("DrawThemeBackground").empty());
    ExpectPicture(a, ClassicPicture(0));
    ExpectPicture(b, ClassicPicture(0));
    Host().ClearLog();
    a.MouseMove(35, 24);
    a.MouseExit();
    EXPECT_TRUE(a.LogTexts().empty()) << "the pointer is not followed without the theme";
    EXPECT_EQ(0, a.Field<uint8_t>(20));

    harness::Platform().forcedThemeActive = -1;
    harness::PlacedControl& c = PlaceThemed("LittleArrows", {20, 90, 43, 103});
    HANDLE theme = CurrentHandle();
    ClearThemeCalls();
    a.Redraw();
    EXPECT_EQ((std::vector<Drawn>{{kUp, kNormal}, {kDown, kNormal}}), ButtonsDrawn(a, theme));
    Host().Remove(a);
    Host().Remove(b);
    Host().Remove(c);
    EXPECT_EQ(1u, ThemeCalls("CloseThemeData").size());
}

// No library at all, in this process: the same as in the state without it.
TEST_F(ArrowsTest, WithoutTheLibraryEveryControlDrawsClassic) {
    harness::Platform().uxthemeAbsent = true;
    ExpectBothClassesClassicAndUntracked();
    EXPECT_EQ(0, harness::Platform().uxthemeLoads);
}

}  // namespace
}  // namespace arrows_test
