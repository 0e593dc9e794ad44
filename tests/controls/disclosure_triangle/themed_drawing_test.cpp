// The themed form, recorded through the visual-styles interception: "ExplorerBar" parts
// and states, the focus ring one pixel in, the class-wide handle across several triangles,
// and the classic form wherever no "ExplorerBar" handle is open.
#include <stdlib.h>
#include <string.h>

#include "triangle_fixture.h"

namespace triangle_test {
namespace {

// Wine's own theme has no "ExplorerBar"; the harness answers for it and records the draws.
class DisclosureTriangleTheme : public TriangleTest {
protected:
    void SetUp() override {
        TriangleTest::SetUp();
        harness::Platform().fakeThemeClasses = {L"ExplorerBar"};
        harness::Platform().forcedThemeActive = 1;
    }

    HANDLE LastOpened() const {
        HANDLE opened = nullptr;
        for (const harness::ThemeCall& call : harness::Platform().themeCalls)
            if (call.function == "OpenThemeData") opened = call.theme;
        return opened;
    }

    // The part and state of each DrawThemeBackground since the last call, as "part/state".
    Texts TakeDraws(const harness::PlacedControl& c) {
        Texts texts;
        for (const harness::ThemeCall& d : Draws()) {
            EXPECT_EQ(LastOpened(), d.theme);
            EXPECT_NE(nullptr, d.dc);
            EXPECT_TRUE(d.hasRect);
            EXPECT_EQ(c.bounds.left, d.rect.left);
            EXPECT_EQ(c.bounds.top, d.rect.top);
            EXPECT_EQ(c.bounds.right, d.rect.right);
            EXPECT_EQ(c.bounds.bottom, d.rect.bottom);
            texts.push_back(std::to_string(d.part) + "/" + std::to_string(d.state));
        }
        ClearThemeCalls();
        return texts;
    }
    void ClearThemeCalls() {
        // Keep the opens: the handle balance is checked at the end.
        auto& calls = harness::Platform().themeCalls;
        std::vector<harness::ThemeCall> kept;
        for (const harness::ThemeCall& call : calls)
            if (call.function != "DrawThemeBackground") kept.push_back(call);
        calls = kept;
    }
};

TEST_F(DisclosureTriangleTheme, PartFollowsValueAndStateFollowsPressAndHover) {
    harness::PlacedControl& c = Place();
    const int x = c.bounds.left + 4, y = c.bounds.top + 4, outside = c.bounds.right + 3;
    c.Redraw();
    EXPECT_EQ(Texts{"7/1"}, TakeDraws(c)) << "closed: expand button, normal";
    c.SetBoolean("Value", true);
    c.Redraw();
    EXPECT_EQ(Texts{"6/1"}, TakeDraws(c)) << "open: collapse button";
    c.MouseEnter();
    c.Redraw();
    EXPECT_EQ(Texts{"6/2"}, TakeDraws(c)) << "hot while the pointer is over it";
    c.MouseDown(x, y);
    c.MouseDrag(outside, y);
    c.MouseDrag(x, y);
    EXPECT_EQ((Texts{"6/3", "6/2", "6/3"}), TakeDraws(c)) << "pressed wins over hot, drawn at once";
    c.MouseUp(x, y);
    c.MouseExit();
    c.Redraw();
    EXPECT_EQ(Texts{"7/1"}, TakeDraws(c)) << "toggled closed, pointer gone";
    c.MouseDown(x, y);
    EXPECT_EQ(Texts{"7/3"}, TakeDraws(c)) << "pressed without hover";
}

TEST_F(DisclosureTriangleTheme, FacingAndEnabledPlayNoPart) {
    harness::PlacedControl& c = Place();
    for (int32_t facing : {0, 1, -7}) {
        for (bool enabled : {true, false}) {
            c.SetInteger("Facing", facing);
            c.enabled = enabled;
            c.Redraw();
            EXPECT_EQ(Texts{"7/1"}, TakeDraws(c)) << "facing " << facing << (enabled ? "" : ", disabled");
        }
    }
    c.MouseEnter();
    c.Redraw();
    EXPECT_EQ(Texts{"7/2"}, TakeDraws(c)) << "a disabled triangle shows hot too";
}

TEST_F(DisclosureTriangleTheme, NothingErasedAndTheFocusRingOnePixelIn) {
    harness::PlacedControl& c = Place({20, 30, 44, 56});
    c.Redraw();
    ExpectUntouched({20, 10, 70, 60});  // the recorded themed draw paints nothing itself
    Focus(c);
    c.Redraw();
    const HostRect& b = c.bounds;
    for (int x = b.left; x < b.right; ++x) {
        EXPECT_EQ(kBackground, host_.Pixel(x, b.top));
        EXPECT_EQ(kBackground, host_.Pixel(x, b.bottom - 1));
    }
    for (int y = b.top; y < b.bottom; ++y) {
        EXPECT_EQ(kBackground, host_.Pixel(b.left, y));
        EXPECT_EQ(kBackground, host_.Pixel(b.right - 1, y));
    }
    ExpectFocusRing({b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, [](int, int) { return kBackground; });
    ExpectUntouched({b.left + 2, b.top + 2, b.right - 2, b.bottom - 2});
    // Nothing is erased, and the ring still shows after more drawings, host redraws and the
    // immediate ones of a press dragged out.
    std::vector<COLORREF> first;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) first.push_back(host_.Pixel(x, y));
    c.Redraw();
    ASSERT_TRUE(c.MouseDown(35, 25));
    c.MouseDrag(10, 10);
    std::vector<COLORREF> now;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) now.push_back(host_.Pixel(x, y));
    EXPECT_EQ(first, now);
}

TEST_F(DisclosureTriangleTheme, OneHandleForAllTrianglesTheLatestConstructionDecides) {
    harness::PlacedControl& a = Place({10, 10, 28, 28});
    const HANDLE first = LastOpened();
    harness::PlacedControl& b = Place({10, 40, 28, 58});
    const HANDLE second = LastOpened();
    ASSERT_NE(first, second);
    EXPECT_EQ(1, harness::Platform().themeCloses[first]) << "the replaced handle is closed at once";
    a.Redraw();
    ASSERT_EQ(1u, Draws().size());
    EXPECT_EQ(second, Draws()[0].theme);
    ClearThemeCalls();
    Remove(b);
    EXPECT_EQ(0, harness::Platform().themeCloses[second]) << "the other triangle still draws with it";
    a.Redraw();
    ASSERT_EQ(1u, Draws().size());
    EXPECT_EQ(second, Draws()[0].theme);
    Remove(a);
    EXPECT_EQ(1, harness::Platform().themeCloses[second]);
    EXPECT_EQ(2, harness::Platform().uxthemeLoads);
    EXPECT_EQ(2, ThemeCalls("OpenThemeData"));
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        if (call.function == "OpenThemeData") {
            EXPECT_EQ(L"ExplorerBar", call.className);
            EXPECT_EQ(nullptr, call.window);
        }
}

TEST_F(DisclosureTriangleTheme, ThemesSwitchedOffBetweenConstructionsDrawClassicFromThenOn) {
    harness::PlacedControl& a = Place();
    const HANDLE first = LastOpened();
    harness::Platform().forcedThemeActive = 0;
    harness::PlacedControl& b = Place({50, 30, 68, 48});
    EXPECT_EQ(1, ThemeCalls("OpenThemeData")) << "nothing opened while themes are off";
    EXPECT_EQ(1, harness::Platform().themeCloses[first]);
    a.Redraw();
    b.Redraw();
    EXPECT_TRUE(Draws().empty());
    ExpectClassic(a, kClosedRight, Look::Raised);
    ExpectClassic(b, kClosedRight, Look::Raised);
    // Themes on again, but the latest construction opened nothing: still visible, classic.
    harness::Platform().forcedThemeActive = 1;
    host_.WindowSurface().Fill(kBackground);
    a.Redraw();
    EXPECT_TRUE(Draws().empty());
    ExpectClassic(a, kClosedRight, Look::Raised);
    Remove(a);
    Remove(b);
    EXPECT_EQ(1, ThemeCalls("CloseThemeData"));
}

TEST_F(DisclosureTriangleTheme, ThemesSwitchedOffAfterConstructionDrawClassic) {
    harness::PlacedControl& c = Place();
    Focus(c);
    harness::Platform().forcedThemeActive = 0;  // asked anew at every drawing
    c.Redraw();
    EXPECT_TRUE(Draws().empty());
    ExpectClassic(c, kClosedRight, Look::Raised, true);
}

TEST_F(DisclosureTriangleTheme, WithoutOpenThemeDataTheClassicFormStandsIn) {
    harness::Platform().uxthemeMissing = {"OpenThemeData"};
    harness::PlacedControl& c = Place();
    Show(c, kOpen);
    c.Redraw();
    EXPECT_TRUE(Draws().empty());
    ExpectClassic(c, kOpen, Look::Raised);
}

TEST_F(DisclosureTriangleTheme, LibraryAbsentConstructsDrawsAndDestroysClassic) {
    harness::Platform().uxthemeAbsent = true;
    harness::PlacedControl& a = Place();
    harness::PlacedControl& b = Place({50, 30, 68, 48});
    Show(b, kClosedLeft);
    a.Redraw();
    b.Redraw();
    ExpectClassic(a, kClosedRight, Look::Raised);
    ExpectClassic(b, kClosedLeft, Look::Raised);
    Remove(b);
    Remove(a);
    EXPECT_EQ(0, harness::Platform().uxthemeLoads);
    EXPECT_EQ(0, harness::Platform().uxthemeFrees);
    EXPECT_TRUE(harness::Platform().themeCalls.empty());
}

// The prefix's own theme, nothing forced: the default prefix has visual styles on and no
// "ExplorerBar"; the other CTest entries turn visual styles off or take the library away.
// Every one of them must show the classic triangle.
class DisclosureTriangleRealTheme : public TriangleTest {};

TEST_F(DisclosureTriangleRealTheme, DrawsTheClassicFormWhereverNoExplorerBarOpens) {
    const char* styles = getenv("CLASSIC_VISUAL_STYLES");
    const char* overrides = getenv("WINEDLLOVERRIDES");
    const bool stylesOff = styles && strcmp(styles, "off") == 0;
    const bool absent = overrides && strstr(overrides, "uxtheme=d");
    harness::PlacedControl& c = Place();
    Show(c, kOpen);
    Focus(c);
    c.Redraw();
    ExpectClassic(c, kOpen, Look::Raised, true);
    if (absent) {
        EXPECT_EQ(0, harness::Platform().uxthemeLoads);
    } else if (stylesOff) {
        EXPECT_EQ(0, ThemeCalls("OpenThemeData"));
    } else {
        // Visual styles on: the class was asked for and is not there.
        ASSERT_EQ(1, ThemeCalls("OpenThemeData"));
        for (const harness::ThemeCall& call : harness::Platform().themeCalls)
            if (call.function == "OpenThemeData") {
                EXPECT_EQ(L"ExplorerBar", call.className);
                EXPECT_EQ(nullptr, call.theme) << "Wine's theme has no ExplorerBar";
            }
    }
    EXPECT_EQ(0, ThemeCalls("DrawThemeBackground"));
}

}  // namespace
}  // namespace triangle_test
