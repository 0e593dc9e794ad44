// The classic look of the bevel button, pixel by pixel: rings, face, disabled frame,
// pressed and Value looks, icon, focus ring and menu arrow.
#include <algorithm>
#include <memory>

#include "bevel_drawing_fixture.h"
#include "tests/common/clean_host.h"

namespace {

using namespace bevel_test;

class BevelRendering : public BevelDrawing {};

TEST_F(BevelRendering, RingsInsideABlackFrame) {
    // Bevel 0, 1, 2: one, two, three rings; the face starts 2, 3, 4 pixels in.
    for (int bevel = 0; bevel <= 2; ++bevel) {
        // Each pass reuses the same button, so Bevel is set and drawn again before the window is
        // read. The ring count handed to PaintClassic is bevel + 1, as even Bevel 0 has one ring.
        Button().SetInteger("Bevel", bevel);
        Button().Redraw();
        ExpectedImage image(BoundsRect());
        PaintClassic(image, BoundsRect(), bevel + 1, false);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << "Bevel " << bevel;
        // Two probes pin the edge between rings and face without relying on PaintClassic. With
        // Bevel 1 the frame is at offset 0 and the rings at 1 and 2, so offset 3 must be face and
        // offset 2 must not be.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), Window(kBounds.left + bevel + 2, kBounds.top + bevel + 2));
        EXPECT_NE(GetSysColor(COLOR_BTNFACE), Window(kBounds.left + bevel + 1, kBounds.top + bevel + 1));
    }
    ExpectBalanced();
}

TEST_F(BevelRendering, UnsupportedBevelsFoldBeforeDrawing) {
    // Bevels 3, 5, 6 and 7 come back as 0. Bevel 7 also turns the type into 1, whether it was 0 or
    // 2, while 3 and 6 keep type 2. The last row is a supported pair that has to pass through
    // unchanged.
    struct Case {
        int32_t bevel, type, foldedBevel, foldedType;
    } cases[] = {{3, 2, 0, 2}, {5, 0, 0, 0}, {6, 2, 0, 2}, {7, 0, 0, 1}, {7, 2, 0, 1}, {2, 2, 2, 2}};
    for (const Case& c : cases) {
        Button().SetInteger("Bevel", c.bevel);
        Button().SetInteger("ButtonType", c.type);
        Button().Redraw();
        // The properties are read back after Redraw, so the fold must reach the stored values and
        // not just the picture. The pixels are then compared using the folded Bevel's ring count.
        EXPECT_EQ(c.foldedBevel, Button().GetInteger("Bevel")) << c.bevel;
        EXPECT_EQ(c.foldedType, Button().GetInteger("ButtonType")) << c.bevel;
        ExpectedImage image(BoundsRect());
        PaintClassic(image, BoundsRect(), c.foldedBevel + 1, false);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << "Bevel " << c.bevel;
    }
}

TEST_F(BevelRendering, ToolbarBevelWithoutVisualStylesDrawsOneRing) {
    // The theme is switched off before the control is placed, so both its creation and its drawing
    // see visual styles as inactive.
    harness::Platform().forcedThemeActive = 0;
    // Host rectangles run top, left, bottom, right. {40, 20, 62, 80} is therefore the RECT {20,
    // 40, 80, 62} used below, 60 wide and 22 high.
    harness::PlacedControl& plain = host_.Place("BevelButton", {40, 20, 62, 80});
    plain.SetInteger("Bevel", 4);
    HostString empty = host_.NewString("");
    plain.SetString("Caption", empty);
    host_.Release(empty);
    plain.Redraw();
    const RECT r = {20, 40, 80, 62};
    ExpectedImage image(r);
    PaintClassic(image, r, 1, false);
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
    EXPECT_EQ(4, plain.GetInteger("Bevel"));  // not folded
    host_.Remove(plain);
}

TEST_F(BevelRendering, OutsizedBevelStaysInsideTheBounds) {
    // The largest 32-bit value: Bevel + 1 does not even fit an int32_t, so the ring count has to
    // be bounded before it is used.
    Button().SetInteger("Bevel", 0x7FFFFFFF);
    Button().Redraw();
    // Rings go on while they lie in the 22-pixel height (21 of them); nothing lands outside.
    const COLORREF background = host_.Options().windowBackground;
    // The scan starts one pixel left of the bounds and ends one past them, so it includes the
    // diagonal corners of the rows directly above and below.
    for (int x = kBounds.left - 1; x <= kBounds.right; ++x) {
        EXPECT_EQ(background, Window(x, kBounds.top - 1));
        EXPECT_EQ(background, Window(x, kBounds.bottom));
    }
    EXPECT_EQ(RGB(0, 0, 0), Window(kBounds.left, kBounds.top));
    // Bevel + 1 gives -2 here, which has to count as no rings at all.
    Button().SetInteger("Bevel", -3);
    Button().Redraw();
    ExpectedImage image(BoundsRect());
    PaintClassic(image, BoundsRect(), 0, false);  // a frame and the face
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

// Every pixel of an 80 x 40 offscreen graphics against the expected surface; the first few
// that differ are reported.
void ExpectSurface(const harness::Surface& expected, harness::GraphicsObject* g) {
    // The && evaluates ++differ just for pixels that differ, so the total stays complete while the
    // messages stop after four.
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (expected.Pixel(x, y) != g->Pixel(x, y) && ++differ <= 4)
                ADD_FAILURE() << "(" << x << ", " << y << "): want " << std::hex << expected.Pixel(x, y) << ", got "
                              << g->Pixel(x, y);
    EXPECT_EQ(0, differ);
}

// The frame, rings and face of an enabled classic button, drawn by the test with the GDI
// calls the button's drawing steps name, one ring after another, without a cap.
void DrawBevelSteps(HDC dc, const RECT& r, int rings, bool down) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT c = r;
    InflateRect(&c, -1, -1);
    // LineTo leaves out its end point. The two segments therefore paint a through b and stop one
    // pixel short of e, which is why callers can pass the exclusive edge c.right as an end.
    const auto line = [dc](COLORREF colour, POINT a, POINT b, POINT e) {
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ previous = SelectObject(dc, pen);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
        LineTo(dc, e.x, e.y);
        // The pen has to leave the DC before DeleteObject, because GDI does not delete a pen that
        // is still selected.
        SelectObject(dc, previous);
        DeleteObject(pen);
    };
    // There is no cap here, so the caller must pass a count that fits. Past the middle, top and
    // bottom cross and the rings are drawn inverted: at height 22, ring i has its edges at rows 1
    // + i and 20 - i, so i = 20 is the last one inside, giving 21 rings.
    for (int i = 0; i < rings; ++i) {
        line(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT), {c.left, c.bottom - 1}, {c.left, c.top},
             {c.right, c.top});
        // This line ends at c.top without painting it, so the top-right pixel keeps the colour of
        // the first line.
        line(GetSysColor(down ? COLOR_BTNFACE : COLOR_BTNSHADOW), {c.left + 1, c.bottom - 1},
             {c.right - 1, c.bottom - 1}, {c.right - 1, c.top});
        // The pressed look draws over the left and top edges it has just painted. The line begins
        // at c.bottom, one row below the ring, so it also recolours one pixel of the frame or of
        // the previous ring. Moving it before the other lines would change the result.
        if (down) line(RGB(0x55, 0x55, 0x55), {c.left, c.bottom}, {c.left, c.top}, {c.right, c.top});
        InflateRect(&c, -1, -1);
    }
    // After crossing rings the rectangle is inverted, which IsRectEmpty also reports as empty, so
    // no face is filled.
    if (IsRectEmpty(&c)) return;
    HBRUSH face = CreateSolidBrush(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    FillRect(dc, &c, face);
    DeleteObject(face);
}

// Low buttons keep every ring that lies in their bounds, the Bevel + 1 of them, up and
// down; the last ones may leave no face. An outsized Bevel stops at the first ring that
// would leave the bounds. Around the bounds nothing changes.
TEST_F(BevelRendering, LowButtonsKeepTheRingsThatLieInTheirBounds) {
    // None of these rows leaves a face. Bevel 2 on height 6 has a frame and three rings, 4 pixels
    // from each side, and 6 - 8 is negative. The last row asks for far more rings than fit and
    // gets 21, the number whose edges still lie within 22 rows.
    struct Case {
        int32_t bevel, height, rings;
    } cases[] = {{2, 6, 3}, {1, 4, 2}, {10, 22, 11}, {2, 5, 3}, {0, 3, 1}, {0x7FFFFFFF, 22, 21}};
    // A colour the button does not use, so a stray pixel around the bounds shows up as a
    // difference.
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    for (const Case& k : cases)
        for (bool down : {false, true}) {
            SCOPED_TRACE("Bevel " + std::to_string(k.bevel) + " on 60 x " + std::to_string(k.height) +
                         (down ? ", down" : ""));
            Button().SetInteger("Bevel", k.bevel);
            Button().SetBoolean("Value", down);
            // Top, left, bottom, right again: the same area as the RECT {10, 5, 70, 5 + height}
            // given to DrawBevelSteps. With the graphics' origin at (0, 0), bounds and surface
            // coordinates are the same.
            Button().bounds = {5, 10, static_cast<int16_t>(5 + k.height), 70};
            harness::GraphicsObject* g = host_.NewOffscreenGraphics(80, 40, 0, 0, fill);
            Button().OffscreenRedraw(g);
            harness::Surface expected(80, 40, fill);
            DrawBevelSteps(expected.Dc(), {10, 5, 70, 5 + k.height}, k.rings, down);
            ExpectSurface(expected, g);
            host_.ReleaseObject(g);
        }
    ExpectBalanced();
}

TEST_F(BevelRendering, SmallAndEmptyBoundsDrawOnlyInside) {
    // Caption, focus and menu are all turned on, so each of those drawing steps gets the chance to
    // leave the bounds.
    SetCaption("&Wide caption");
    SetField(kHasFocusField, 1);
    Button().SetInteger("HasMenu", 1);
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    // In order: 6 x 6, a single pixel, empty, inverted on both axes, 3 high but 70 wide, and
    // inverted with a width of 32700 to -32700. That last difference, -65400, does not fit in 16
    // bits, so computing it in the type of the bounds would wrap.
    const HostRect cases[] = {{10, 20, 16, 26}, {10, 20, 11, 21}, {10, 20, 10, 20}, {30, 40, 10, 20},
                              {10, 20, 13, 90}, {10, 32700, 40, -32700}};
    for (const HostRect& b : cases) {
        Button().bounds = b;
        // Bevel 4 takes the toolbar look, so its drawing is held to the bounds as well as that of
        // the classic rings.
        for (int bevel : {0, 2, 4}) {
            Button().SetInteger("Bevel", bevel);
            harness::GraphicsObject* g = host_.NewOffscreenGraphics(120, 60, 0, 0, fill);
            Button().OffscreenRedraw(g);
            int outside = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 120; ++x)
                    if (!(x >= b.left && x < b.right && y >= b.top && y < b.bottom) && g->Pixel(x, y) != fill)
                        ++outside;
            EXPECT_EQ(0, outside) << b.top << " " << b.left << " " << b.bottom << " " << b.right << " Bevel " << bevel;
            host_.ReleaseObject(g);
        }
    }
    ExpectBalanced();
}

TEST_F(BevelRendering, PressedAndValueLooks) {
    // Pressed, Value and both together must give one and the same picture, which is why the
    // expected image below is built with the down flag fixed at true.
    struct Case {
        bool pressed, value;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (int bevel = 0; bevel <= 2; ++bevel) {
        for (const Case& c : cases) {
            Button().SetInteger("Bevel", bevel);
            SetField(kPressedField, c.pressed);
            Button().SetBoolean("Value", c.value);
            Button().Redraw();
            ExpectedImage image(BoundsRect());
            PaintClassic(image, BoundsRect(), bevel + 1, true);
            EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }))
                << "Bevel " << bevel << " pressed " << c.pressed << " value " << c.value;
        }
    }
}

TEST_F(BevelRendering, DisabledFrameFaceAndEmbossedCaption) {
    SetCaption("Hi");
    Button().enabled = false;
    Button().SetInteger("Bevel", 2);  // rings are not drawn while disabled
    Button().Redraw();
    const RECT r = BoundsRect();
    ExpectedImage image(r);
    LOGBRUSH frame = {};
    // The frame colour is read out of the stock brush, so the expectation follows whatever colour
    // DKGRAY_BRUSH has.
    GetObjectA(GetStockObject(DKGRAY_BRUSH), sizeof(frame), &frame);
    image.Frame(r, frame.lbColor);
    std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(COLOR_BTNFACE)));
    OwnCaption caption;
    caption.text = caption.shown = L"Hi";
    // With no rings, the content starts right after the one-pixel frame, although Bevel is 2.
    const RECT c = Inset(r, 1);
    // The highlight copy goes first, moved by one, and the shadow copy is drawn over it unmoved.
    // Swapping them would let the highlight cover the shadow. The x returned by the first call is
    // handed to the second, which ties the two copies together horizontally.
    const POINT at = DrawOwnCaption(*own, caption, c, GetSysColor(COLOR_BTNHIGHLIGHT), 1);
    DrawOwnCaption(*own, caption, c, GetSysColor(COLOR_BTNSHADOW), 0, &at.x);
    image.TakeFrom(*own, c);
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
    // Both colours show: the emboss is really there.
    bool highlight = false, shadow = false;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x) {
            highlight |= Window(x, y) == GetSysColor(COLOR_BTNHIGHLIGHT);
            shadow |= Window(x, y) == GetSysColor(COLOR_BTNSHADOW);
        }
    EXPECT_TRUE(highlight && shadow);
}

TEST_F(BevelRendering, CaptionWhiteAndMovedOnlyWhilePressed) {
    SetCaption("Go");
    OwnCaption caption;
    caption.text = caption.shown = L"Go";
    const RECT r = BoundsRect(), c = Inset(r, 2);
    // Value alone gives the sunken face, but its caption stays in the button text colour and does
    // not move. White text and the shift by one belong to pressed.
    struct Case {
        bool pressed, value;
        COLORREF colour;
        int shift;
    } cases[] = {{true, false, RGB(255, 255, 255), 1},
                 {false, true, GetSysColor(COLOR_BTNTEXT), 0},
                 {false, false, GetSysColor(COLOR_BTNTEXT), 0}};
    for (const Case& k : cases) {
        SetField(kPressedField, k.pressed);
        Button().SetBoolean("Value", k.value);
        Button().Redraw();
        const bool down = k.pressed || k.value;
        // TakeFrom copies the content area with its background, so the caption has to be drawn on
        // the face colour of the look under test.
        std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNFACE)));
        DrawOwnCaption(*own, caption, c, k.colour, k.shift);
        ExpectedImage image(r);
        PaintClassic(image, r, 1, down);
        // The content goes in after PaintClassic, as the later step replaces the plain face there.
        image.TakeFrom(*own, c);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); })) << "pressed " << k.pressed;
    }
}

TEST_F(BevelRendering, IconCentredAndMovedOneWhilePressed) {
    // The 7 passed here is expected back as the last number of the drawPicture log entry.
    HostObject icon = host_.NewPicture(8, 6, RGB(200, 10, 10), 7);
    Button().SetObject("Icon", icon);
    host_.ReleaseObject(icon);
    Button().SetInteger("IconAlign", 1);
    const RECT c = Inset(BoundsRect(), 2);
    // With the button at (20, 10), 60 x 22, the content is 56 x 18 from (22, 12). The 8 x 6 icon
    // then starts at x = 22 + 48 / 2 = 46 and y = 12 + 12 / 2 = 18, and pressing moves it to (47,
    // 19).
    const int x = c.left + (c.right - c.left - 8) / 2, y = c.top + (c.bottom - c.top - 6) / 2;
    for (int pressed = 0; pressed <= 1; ++pressed) {
        SetField(kPressedField, static_cast<uint8_t>(pressed));
        // Emptying the log makes sure that the entry found below comes from this Redraw and not
        // from the previous look.
        host_.ClearLog();
        Button().Redraw();
        char expected[64];
        // The log gives top, left, bottom, right, so y comes before x: "drawPicture 18 46 24 54 7"
        // for the button that is not pressed.
        snprintf(expected, sizeof(expected), "drawPicture %d %d %d %d 7", y + pressed, x + pressed, y + 6 + pressed,
                 x + 8 + pressed);
        const std::vector<std::string> log = host_.LogTexts();
        EXPECT_NE(log.end(), std::find(log.begin(), log.end(), expected)) << expected;
        ExpectedImage image(BoundsRect());
        PaintClassic(image, BoundsRect(), 1, pressed != 0);
        image.Fill({x + pressed, y + pressed, x + 8 + pressed, y + 6 + pressed}, RGB(200, 10, 10));
        EXPECT_TRUE(image.Matches([&](int px, int py) { return Window(px, py); })) << "pressed " << pressed;
    }
}

TEST_F(BevelRendering, IconIsClippedToTheContent) {
    // At 80 x 40 the picture is larger than the 60 x 22 button on both axes. It has to fill the
    // content completely while the frame and both rings around it survive.
    HostObject icon = host_.NewPicture(80, 40, RGB(200, 10, 10));
    Button().SetObject("Icon", icon);
    host_.ReleaseObject(icon);
    Button().SetInteger("Bevel", 1);
    Button().Redraw();
    ExpectedImage image(BoundsRect());
    PaintClassic(image, BoundsRect(), 2, false);
    image.Fill(Inset(BoundsRect(), 3), RGB(200, 10, 10));
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
}

TEST_F(BevelRendering, FocusRingOnlyWhenFocusedEnabledAndNotPressed) {
    // One row with the ring, then three that each change a single condition, so a failing row
    // names the condition that was ignored.
    struct Case {
        bool focus, enabled, pressed, ring;
    } cases[] = {{true, true, false, true},   {false, true, false, false}, {true, false, false, false},
                 {true, true, true, false}};
    const RECT r = BoundsRect();
    const RECT ring = Inset(r, 3);
    for (const Case& k : cases) {
        SetField(kHasFocusField, k.focus);
        SetField(kPressedField, k.pressed);
        Button().enabled = k.enabled;
        Button().Redraw();
        // The focus ring's expected look: DrawFocusRect on the same face, drawn by the test.
        std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(k.pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE)));
        // DrawFocusRect combines with the pixels below it by XOR, so the expected ring is right
        // only over the same face colour.
        if (k.ring) DrawFocusRect(own->Dc(), &ring);
        ExpectedImage image(r);
        // Only the area inside two pixels is put into the expected image. The frame and ring
        // around it are left out, so one inset serves both enabled and disabled rows.
        image.TakeFrom(*own, Inset(r, 2));
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }))
            << "focus " << k.focus << " enabled " << k.enabled << " pressed " << k.pressed;
    }
}

// The ring shows on every bevel, also where it lies outside the content rectangle (two
// rings and more) or no content is left at all: the focused button is the unfocused one
// with the system's focus rectangle 3 pixels inside the bounds, and nothing else.
TEST_F(BevelRendering, FocusRingShowsWhateverTheRings) {
    // With Bevel 8 the nine rings reach far past the focus ring. Bevel 2 needs 4 pixels per side,
    // so height 8 leaves zero rows of content and height 7 leaves -1.
    struct Case {
        int32_t bevel, height;
    } cases[] = {{0, 22}, {1, 22}, {2, 22}, {8, 22}, {2, 8}, {2, 7}};
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    SetCaption("&Go");
    for (const Case& k : cases) {
        SCOPED_TRACE("Bevel " + std::to_string(k.bevel) + " on 60 x " + std::to_string(k.height));
        Button().SetInteger("Bevel", k.bevel);
        Button().bounds = {5, 10, static_cast<int16_t>(5 + k.height), 70};
        harness::GraphicsObject* plain = host_.NewOffscreenGraphics(80, 40, 0, 0, fill);
        SetField(kHasFocusField, 0);
        Button().OffscreenRedraw(plain);
        harness::GraphicsObject* focused = host_.NewOffscreenGraphics(80, 40, 0, 0, fill);
        SetField(kHasFocusField, 1);
        Button().OffscreenRedraw(focused);

        harness::Surface expected(80, 40, fill);
        // The unfocused picture is the base because the focus rectangle inverts what it covers:
        // over rings it looks different from how it looks over the face.
        BitBlt(expected.Dc(), 0, 0, 80, 40, plain->Dc(), 0, 0, SRCCOPY);
        // The bounds {10, 5, 70, 5 + height} moved in by 3. At height 7 this is a single row, from
        // 8 to 9.
        const RECT ring = {13, 8, 67, 5 + k.height - 3};
        DrawFocusRect(expected.Dc(), &ring);
        ExpectSurface(expected, focused);
        host_.ReleaseObject(plain);
        host_.ReleaseObject(focused);
    }
    ExpectBalanced();
}

TEST_F(BevelRendering, ClassicMenuArrows) {
    const RECT r = BoundsRect();
    // HasMenu 1 hangs a down arrow and 2 a right arrow. The row with 3 expects no arrow, just the
    // bare face.
    struct Case {
        int32_t hasMenu;
        bool enabled;
    } cases[] = {{1, true}, {1, false}, {2, true}, {2, false}, {3, true}};
    for (const Case& k : cases) {
        Button().SetInteger("HasMenu", k.hasMenu);
        Button().enabled = k.enabled;
        Button().Redraw();
        // The content rectangle as the rings leave it; the arrow hangs from its right side.
        const RECT c = Inset(r, k.enabled ? 2 : 1);
        const POINT down[3] = {{c.right - 10, c.bottom - 6}, {c.right - 2, c.bottom - 6}, {c.right - 6, c.bottom - 2}};
        const POINT right[3] = {{c.right - 6, c.bottom - 10}, {c.right - 2, c.bottom - 6}, {c.right - 6, c.bottom - 2}};
        std::unique_ptr<harness::Surface> own(NewSurface(GetSysColor(COLOR_BTNFACE)));
        if (k.hasMenu == 1 || k.hasMenu == 2) {
            // Polygon fills with the selected brush and outlines with the current pen, so the
            // corner points themselves are painted. The brushes are stock objects and need no
            // deletion.
            HGDIOBJ previous = SelectObject(own->Dc(), GetStockObject(k.enabled ? BLACK_BRUSH : LTGRAY_BRUSH));
            Polygon(own->Dc(), k.hasMenu == 1 ? down : right, 3);
            SelectObject(own->Dc(), previous);
        }
        ExpectedImage image(r);
        if (k.enabled) PaintClassic(image, r, 1, false);
        image.TakeFrom(*own, c);
        EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }))
            << "HasMenu " << k.hasMenu << " enabled " << k.enabled;
    }
    // The down arrow's top-left corner: 10 left of and 6 above the content's bottom-right.
    const RECT c = Inset(r, 2);
    Button().SetInteger("HasMenu", 1);
    Button().enabled = true;
    Button().Redraw();
    EXPECT_EQ(RGB(0, 0, 0), Window(c.right - 10, c.bottom - 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), Window(c.right - 11, c.bottom - 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), Window(c.right - 10, c.bottom - 7));
}

// On a button too low for the right arrow inside its rings, the arrow still hangs from
// the content's right side and covers the rings: only the bounds limit it.
TEST_F(BevelRendering, MenuArrowOfALowButtonCoversItsRings) {
    const RECT r = {20, 10, 80, 24};  // 14 high: two rings leave 8 rows, the arrow is 9 high
    Button().bounds = {10, 20, 24, 80};
    Button().SetInteger("Bevel", 1);
    Button().SetInteger("HasMenu", 2);
    Button().Redraw();
    // The content is {23, 13, 77, 21}, which puts the arrow's corners at (71, 11), (75, 15) and
    // (71, 19). Its tip lies on row 11, the outermost ring.
    const RECT c = Inset(r, 3);
    const POINT right[3] = {{c.right - 6, c.bottom - 10}, {c.right - 2, c.bottom - 6}, {c.right - 6, c.bottom - 2}};
    ASSERT_LT(right[0].y, c.top) << "the case needs an arrow reaching over the rings";
    // Marks the pixels Polygon did not touch, so the arrow alone can be laid over the painted
    // rings further down.
    const COLORREF unset = RGB(1, 2, 3);
    harness::Surface own(r.right - r.left, r.bottom - r.top, unset);
    // Shifts the DC's origin so the corners can be given in window coordinates. Pixel still counts
    // from the surface's own corner, hence the subtraction in the loop.
    SetWindowOrgEx(own.Dc(), r.left, r.top, nullptr);
    HGDIOBJ previous = SelectObject(own.Dc(), GetStockObject(BLACK_BRUSH));
    Polygon(own.Dc(), right, 3);
    SelectObject(own.Dc(), previous);
    ExpectedImage image(r);
    PaintClassic(image, r, 2, false);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (own.Pixel(x - r.left, y - r.top) != unset) image.Set(x, y, own.Pixel(x - r.left, y - r.top));
    EXPECT_TRUE(image.Matches([&](int x, int y) { return Window(x, y); }));
    EXPECT_EQ(RGB(0, 0, 0), Window(right[0].x, right[0].y));
}

TEST_F(BevelRendering, OffscreenDrawingMatchesTheWindowDrawing) {
    SetCaption("&Move");
    Button().SetInteger("Bevel", 1);
    Button().SetInteger("HasMenu", 1);
    SetField(kHasFocusField, 1);
    Button().Redraw();
    // The graphics' origin (15, 5) puts the button at (5, 5) of the offscreen surface.
    harness::GraphicsObject* offscreen = host_.NewOffscreenGraphics(70, 30, 15, 5);
    Button().OffscreenRedraw(offscreen);
    // The window's own pixels serve as the expectation here, so what is compared is the two
    // drawing paths, not the correctness of the look.
    ExpectedImage image(BoundsRect());
    for (int y = kBounds.top; y < kBounds.bottom; ++y)
        for (int x = kBounds.left; x < kBounds.right; ++x) image.Set(x, y, Window(x, y));
    EXPECT_TRUE(image.Matches([&](int x, int y) { return offscreen->Pixel(x - 15, y - 5); }));
    host_.ReleaseObject(offscreen);
}

TEST_F(BevelRendering, SelectionsRestoredAndObjectsDeletedOnEveryPath) {
    HostObject icon = host_.NewPicture(8, 8, RGB(1, 2, 3));
    Button().SetObject("Icon", icon);
    host_.ReleaseObject(icon);
    // The caption has both a mnemonic and a doubled ampersand, so text with an underline goes
    // through the balance check too.
    SetCaption("&Odd && even");
    SetField(kHasFocusField, 1);
    // Twelve combinations, each drawn to the window and to a new offscreen graphics.
    // SelectionProblems is asked before the graphics is released, while its record still exists.
    for (int hasMenu = 0; hasMenu <= 2; ++hasMenu)
        for (int enabled = 0; enabled <= 1; ++enabled)
            for (int pressed = 0; pressed <= 1; ++pressed) {
                Button().SetInteger("HasMenu", hasMenu);
                Button().enabled = enabled != 0;
                SetField(kPressedField, static_cast<uint8_t>(pressed));
                Button().Redraw();
                harness::GraphicsObject* offscreen = host_.NewOffscreenGraphics(70, 30, 15, 5);
                Button().OffscreenRedraw(offscreen);
                for (const std::string& p : offscreen->SelectionProblems()) ADD_FAILURE() << p;
                host_.ReleaseObject(offscreen);
            }
    ExpectBalanced();
    // Guards against an empty success: with no GDI objects created at all, the balance would hold
    // without proving anything.
    EXPECT_GT(harness::Platform().objectsCreated, 0);
}

// A host without some entries: each drawing still balances and draws what it can.
class BevelWithheldEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(BevelWithheldEntry, DrawingStaysBalanced) {
    harness::HostOptions options;
    options.withheld = {GetParam()};
    harness::EmulatedHost host(options);
    harness::PlacedControl& button = host.Place("BevelButton", {10, 20, 32, 80});
    HostString caption = host.NewString("&Menu");
    button.SetString("Caption", caption);
    host.Release(caption);
    button.SetInteger("HasMenu", 1);
    button.Field<uint8_t>(kHasFocusField) = 1;
    button.Redraw();
    harness::GraphicsObject* offscreen = host.NewOffscreenGraphics(70, 30, 15, 5);
    button.OffscreenRedraw(offscreen);
    host.ReleaseObject(offscreen);
    // The check runs while the button is still placed, and the flag says so. Removing the button
    // comes afterwards.
    test_common::ExpectCleanHost(host, test_common::kWhileControlsPlaced);
    host.Remove(button);
}

INSTANTIATE_TEST_SUITE_P(Entries, BevelWithheldEntry,
                         ::testing::Values("QORAGraphicsDC", "QORAGetControlEnabled", "PluginInterpretConstantValue",
                                           "GetControlBounds", "QORAGetGraphicsOrigin", "QORAGetStringEncoding",
                                           "QORAGetWin32Charset", "drawPicturePrimitive", "QORAGetControlHandle"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
