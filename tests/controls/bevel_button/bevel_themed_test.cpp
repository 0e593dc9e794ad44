// The toolbar look of a Bevel of 4 while visual styles are active: the part and state
// handed to the theme, the parent's background in the normal state, and pixels equal to
// the test's own drawing of that part and state with the real "Toolbar" theme.
#include <memory>
#include <string>

#include "bevel_drawing_fixture.h"
#include "harness/own_theme.h"

namespace {

using namespace bevel_test;

// Keeps just the two painting calls, in the order they were made, so other recorded theme calls do
// not disturb the counts and positions the tests check.
std::vector<harness::ThemeCall> DrawingCalls() {
    std::vector<harness::ThemeCall> calls;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        if (call.function == "DrawThemeBackground" || call.function == "DrawThemeParentBackground")
            calls.push_back(call);
    return calls;
}

class BevelThemed : public BevelDrawing {
protected:
    // The options are passed through so that a derived fixture can place the button in a different
    // host window.
    explicit BevelThemed(harness::HostOptions options = harness::HostOptions()) : BevelDrawing(options) {}
    void SetUp() override {
        // The skip leaves SetUp before the base has run, so a skipped test has no button.
        if (!theme_.Usable() || !host_.WindowHandle()) GTEST_SKIP() << "visual styles are not active";
        BevelDrawing::SetUp();
        Button().SetInteger("Bevel", 4);
    }
    void TearDown() override {
        // TearDown also runs after a skip. Without this test the base would clean up what was not
        // set up.
        if (button_) BevelDrawing::TearDown();
    }
    // The test's own drawing of the toolbar button in a state, over the window's background.
    std::unique_ptr<harness::Surface> OwnButton(int state, const RECT* parentArea = nullptr) {
        std::unique_ptr<harness::Surface> own(NewSurface(host_.Options().windowBackground));
        if (state == 1) theme_.DrawParent(host_.WindowHandle(), own->Dc(), parentArea);
        theme_.Draw(own->Dc(), 1, state, Inset(BoundsRect(), 1));
        return own;
    }
    // The themed button blends into what lies under it; each drawing starts from the bare window.
    void ClearWindow() { host_.WindowSurface().Fill(host_.Options().windowBackground); }
    harness::OwnTheme theme_{L"Toolbar"};
};

TEST_F(BevelThemed, PartAndStatePerLook) {
    // Pressed wins over the other flags and gives 3. Otherwise Value gives 5, or 6 with hover,
    // hover alone gives 2, and with nothing set the state is 1.
    struct Case {
        const char* name;
        bool pressed, value, hover;
        int state;
    } cases[] = {{"pressed", true, false, false, 3},      {"pressed with Value", true, true, true, 3},
                 {"Value and hover", false, true, true, 6}, {"Value", false, true, false, 5},
                 {"hover", false, false, true, 2},          {"normal", false, false, false, 1}};
    const RECT c = Inset(BoundsRect(), 1);
    for (const Case& k : cases) {
        SetField(kPressedField, k.pressed);
        Button().SetBoolean("Value", k.value);
        SetField(kHoverField, k.hover);
        ClearWindow();
        // Emptied per look, so the exact call counts below refer to one Redraw.
        harness::Platform().themeCalls.clear();
        Button().Redraw();
        const std::vector<harness::ThemeCall> calls = DrawingCalls();
        // The normal state makes two calls, parent background and then button. The other states
        // draw the button alone.
        const size_t expected = k.state == 1 ? 2 : 1;
        ASSERT_EQ(expected, calls.size()) << k.name;
        if (k.state == 1) {
            EXPECT_EQ("DrawThemeParentBackground", calls[0].function);
            EXPECT_EQ(host_.WindowHandle(), calls[0].window);
            EXPECT_FALSE(calls[0].hasRect);
        }
        // The button's own call is the last in both situations, so back() finds it whether or not
        // a parent call precedes it.
        const harness::ThemeCall& draw = calls.back();
        EXPECT_EQ("DrawThemeBackground", draw.function) << k.name;
        EXPECT_EQ(1, draw.part) << k.name;
        EXPECT_EQ(k.state, draw.state) << k.name;
        EXPECT_TRUE(draw.hasRect && EqualRect(&draw.rect, &c)) << k.name;

        std::unique_ptr<harness::Surface> own = OwnButton(k.state);
        ExpectedImage image(BoundsRect());
        image.TakeFrom(*own, BoundsRect());
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << k.name;
    }
}

TEST_F(BevelThemed, CaptionKeepsButtonTextColourWhilePressed) {
    SetCaption("Go");
    SetField(kPressedField, 1);
    Button().Redraw();
    std::unique_ptr<harness::Surface> own = OwnButton(3);
    OwnCaption caption;
    caption.text = caption.shown = L"Go";
    const RECT c = Inset(BoundsRect(), 1);
    // The text still moves by one while pressed, as in the classic look, but it keeps the button
    // text colour instead of turning white.
    DrawOwnCaption(*own, caption, c, GetSysColor(COLOR_BTNTEXT), 1);
    ExpectedImage image(BoundsRect());
    image.TakeFrom(*own, BoundsRect());
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

TEST_F(BevelThemed, MenuTrianglesAndFocusRing) {
    const RECT r = BoundsRect(), c = Inset(r, 1);
    // Here the triangles are centred vertically instead of hanging from the bottom. With content
    // from row 11 to 31, m is 21: the down triangle spans rows 20 to 22 and the right one 19 to
    // 23.
    const LONG m = c.top + (c.bottom - c.top) / 2;
    const POINT down[3] = {{c.right - 10, m - 1}, {c.right - 6, m - 1}, {c.right - 8, m + 1}};
    const POINT right[3] = {{c.right - 8, m - 2}, {c.right - 6, m}, {c.right - 8, m + 2}};
    SetField(kHasFocusField, 1);
    // Hover selects state 2, so the expected picture needs no parent background.
    SetField(kHoverField, 1);
    for (int32_t hasMenu : {1, 2}) {
        Button().SetInteger("HasMenu", hasMenu);
        ClearWindow();
        Button().Redraw();
        std::unique_ptr<harness::Surface> own = OwnButton(2);
        const RECT focus = Inset(r, 3);
        // The ring is 3 pixels inside the bounds and the triangle lies clear of it, so the order
        // of these two steps does not affect the pixels.
        DrawFocusRect(own->Dc(), &focus);
        HGDIOBJ previous = SelectObject(own->Dc(), GetStockObject(BLACK_BRUSH));
        Polygon(own->Dc(), hasMenu == 1 ? down : right, 3);
        SelectObject(own->Dc(), previous);
        ExpectedImage image(r);
        image.TakeFrom(*own, r);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << "HasMenu " << hasMenu;
    }
}

TEST_F(BevelThemed, DisabledDrawsNoButtonAndNoBackground) {
    Button().enabled = false;
    Button().SetInteger("HasMenu", 1);
    harness::Platform().themeCalls.clear();
    Button().Redraw();
    // Neither the button part nor the parent background may be requested, even though Bevel is
    // still 4.
    EXPECT_TRUE(DrawingCalls().empty());
    // Only the light grey triangle, on the window's own background.
    std::unique_ptr<harness::Surface> own(NewSurface(host_.Options().windowBackground));
    const RECT c = Inset(BoundsRect(), 1);
    const LONG m = c.top + (c.bottom - c.top) / 2;
    const POINT down[3] = {{c.right - 10, m - 1}, {c.right - 6, m - 1}, {c.right - 8, m + 1}};
    HGDIOBJ previous = SelectObject(own->Dc(), GetStockObject(LTGRAY_BRUSH));
    Polygon(own->Dc(), down, 3);
    SelectObject(own->Dc(), previous);
    ExpectedImage image(BoundsRect());
    image.TakeFrom(*own, BoundsRect());
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

// The parent paints its whole background; without a region to keep it to the button (GDI
// refused one) it is left out rather than painted over the neighbours.
TEST_F(BevelThemed, ParentBackgroundLeftOutWithoutAClipRegion) {
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    harness::GraphicsObject* g = host_.NewOffscreenGraphics(120, 60, 0, 0, fill);
    harness::Platform().themeCalls.clear();
    // Only region creation is refused; other kinds of GDI objects are still created, so the rest
    // of the drawing can go on.
    harness::Platform().failCreate = [](const char* kind) { return std::string(kind) == "region"; };
    Button().OffscreenRedraw(g);
    // Reset before the checks, because a failing ASSERT leaves the test early and the hook would
    // stay in place.
    harness::Platform().failCreate = nullptr;
    int outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (!(x >= kBounds.left && x < kBounds.right && y >= kBounds.top && y < kBounds.bottom) &&
                g->Pixel(x, y) != fill)
                ++outside;
    EXPECT_EQ(0, outside);
    const std::vector<harness::ThemeCall> calls = DrawingCalls();
    // The button is in its normal state, which otherwise makes two calls. The single one left must
    // be the button itself.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("DrawThemeBackground", calls[0].function);
    host_.ReleaseObject(g);
}

class BevelThemedInTab : public BevelThemed {
protected:
    // Static, because it is called to build the base class argument, before the object itself
    // exists.
    static harness::HostOptions InTab() {
        harness::HostOptions options;
        options.inTabControl = true;
        return options;
    }
    BevelThemedInTab() : BevelThemed(InTab()) {}
};

TEST_F(BevelThemedInTab, ParentBackgroundTakenAtTheTabControl) {
    HWND window = host_.WindowHandle();
    HWND tab = GetParent(window);
    char name[64] = {0};
    GetClassNameA(tab, name, sizeof(name));
    ASSERT_STREQ("SysTabControl32", name);
    // The tab control's top-left corner in the window's client coordinates, the button's size.
    RECT tabRect;
    // GetWindowRect reports screen coordinates, so the corner is converted to the client area of
    // the window that receives the parent drawing call.
    GetWindowRect(tab, &tabRect);
    POINT corner = {tabRect.left, tabRect.top};
    ScreenToClient(window, &corner);
    // The rectangle has the button's 60 x 22 size but starts at the tab control's corner, not at
    // the button's position.
    const RECT area = {corner.x, corner.y, corner.x + 60, corner.y + 22};

    harness::Platform().themeCalls.clear();
    Button().Redraw();
    const std::vector<harness::ThemeCall> calls = DrawingCalls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("DrawThemeParentBackground", calls[0].function);
    EXPECT_EQ(window, calls[0].window);
    ASSERT_TRUE(calls[0].hasRect);
    EXPECT_TRUE(EqualRect(&area, &calls[0].rect))
        << calls[0].rect.left << "," << calls[0].rect.top << "," << calls[0].rect.right << "," << calls[0].rect.bottom;

    // The same area goes into the test's own parent drawing. With a null area, as in the other
    // tests, the theme could paint a different piece of the tab background.
    std::unique_ptr<harness::Surface> own = OwnButton(1, &area);
    ExpectedImage image(BoundsRect());
    image.TakeFrom(*own, BoundsRect());
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

}  // namespace
