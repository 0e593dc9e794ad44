// The classic triangle read back pixel by pixel: the three shapes in their raised, pressed
// and disabled looks, the vertical offset that centres them, the focus ring, clipping to the
// bounds, and offscreen drawing.
#include "triangle_fixture.h"

namespace triangle_test {
namespace {

class DisclosureTriangleClassic : public TriangleTest {
protected:
    void SetUp() override {
        TriangleTest::SetUp();
        harness::Platform().forcedThemeActive = 0;  // visual styles off, whatever the prefix says
    }
};

const Shape* const kShapes[] = {&kClosedRight, &kClosedLeft, &kOpen};

TEST_F(DisclosureTriangleClassic, EachShapeRaisedWithItsEdgeLines) {
    for (const Shape* shape : kShapes) {
        host_.WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place();
        Show(c, *shape);
        c.Redraw();
        ExpectClassic(c, *shape, Look::Raised);
        Remove(c);
    }
}

// A few pixels worked out by hand for the default 18 x 18 control: the shapes start 4
// (closed) and 5 (open) rows down.
enum class Paint { Outline, Face, Highlight, Shadow, Untouched };

struct Anchor {
    const Shape* shape;
    int x, y;  // from the control's top-left corner
    Paint paint;
};

const Anchor kAnchors[] = {
    {&kClosedRight, 2, 4, Paint::Outline},     // top vertex
    {&kClosedRight, 7, 9, Paint::Outline},     // the point
    {&kClosedRight, 3, 6, Paint::Highlight},   // down the left side
    {&kClosedRight, 3, 12, Paint::Highlight},  // where the shadow line ends, undrawn
    {&kClosedRight, 3, 13, Paint::Outline},    // below the highlight
    {&kClosedRight, 6, 9, Paint::Shadow},      // next to the point
    {&kClosedRight, 4, 11, Paint::Shadow},
    {&kClosedRight, 5, 9, Paint::Face},
    {&kClosedRight, 1, 9, Paint::Untouched},
    {&kClosedRight, 8, 9, Paint::Untouched},
    {&kClosedLeft, 2, 9, Paint::Outline},      // the point
    {&kClosedLeft, 6, 6, Paint::Highlight},
    {&kClosedLeft, 3, 9, Paint::Shadow},
    {&kClosedLeft, 6, 12, Paint::Shadow},      // over the highlight's last pixel
    {&kClosedLeft, 7, 13, Paint::Outline},     // the shadow's end, undrawn
    {&kClosedLeft, 4, 9, Paint::Face},
    {&kOpen, 0, 7, Paint::Outline},
    {&kOpen, 10, 7, Paint::Outline},
    {&kOpen, 5, 12, Paint::Outline},           // the point
    {&kOpen, 2, 8, Paint::Highlight},
    {&kOpen, 8, 8, Paint::Shadow},             // over the highlight's last pixel
    {&kOpen, 9, 8, Paint::Outline},            // the highlight's end, undrawn
    {&kOpen, 6, 10, Paint::Shadow},
    {&kOpen, 5, 11, Paint::Face},              // the shadow's end, undrawn
    {&kOpen, 5, 6, Paint::Untouched},
};

COLORREF ColourOf(Paint paint) {
    switch (paint) {
    case Paint::Outline:
        return kOutline;
    case Paint::Face:
        return GetSysColor(COLOR_BTNFACE);
    case Paint::Highlight:
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    case Paint::Shadow:
        return GetSysColor(COLOR_BTNSHADOW);
    default:
        return kBackground;
    }
}

TEST_F(DisclosureTriangleClassic, HandWorkedPixels) {
    for (const Anchor& a : kAnchors) {
        host_.WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place();
        Show(c, *a.shape);
        c.Redraw();
        EXPECT_EQ(ColourOf(a.paint), host_.Pixel(c.bounds.left + a.x, c.bounds.top + a.y))
            << a.shape->name << " at " << a.x << "," << a.y;
        Remove(c);
    }
}

TEST_F(DisclosureTriangleClassic, PressedOrDisabledIsFlatWithoutEdgesOrFocusRing) {
    for (bool pressed : {true, false}) {
        for (const Shape* shape : kShapes) {
            SCOPED_TRACE(pressed ? "pressed" : "disabled");
            host_.WindowSurface().Fill(kBackground);
            harness::PlacedControl& c = Place();
            Show(c, *shape);
            Focus(c);
            if (pressed) {
                ASSERT_TRUE(c.MouseDown(c.bounds.left + 1, c.bounds.top + 1));  // drawn at once
                ExpectClassic(c, *shape, Look::Flat);
            } else {
                c.enabled = false;
            }
            c.Redraw();
            ExpectClassic(c, *shape, Look::Flat);
            Remove(c);
        }
    }
}

// The ring's dots are those of the system's focus rectangle at every size and corner,
// also where no alternate-pixel pen can be had and the dots are set one by one (as on
// Windows 95, 98 and Me).
TEST_F(DisclosureTriangleClassic, FocusRingOverTheWholeBounds) {
    const bool windows9x = harness::Platform().reportWindows9x;
    const HostRect cases[] = {{20, 30, 44, 56}, {20, 30, 43, 55}, {21, 31, 39, 49}, {21, 30, 40, 47}};
    for (bool alternatePen : {true, false})
        for (const HostRect& bounds : cases)
            for (const Shape* shape : kShapes) {
                SCOPED_TRACE(std::string(shape->name) + (alternatePen ? "" : ", dots set one by one") + " at " +
                             std::to_string(bounds.left) + ", " + std::to_string(bounds.top));
                harness::Platform().reportWindows9x = !alternatePen;
                host_.WindowSurface().Fill(kBackground);
                harness::PlacedControl& c = Place(bounds);
                Show(c, *shape);
                Focus(c);
                c.Redraw();
                ExpectClassic(c, *shape, Look::Raised, true);
                Remove(c);
            }
    harness::Platform().reportWindows9x = windows9x;
}

// Nothing is erased between drawings, and the ring shows after every one of them: host
// redraws, and the immediate drawings of a press dragged out and back in. On a window of
// the button face it is the system's focus rectangle over the unfocused picture wherever
// that shows the face; where the triangle reaches the bounds its dots keep one colour.
TEST_F(DisclosureTriangleClassic, FocusRingShowsAfterAnyNumberOfDrawings) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Shape* shape : kShapes)
        for (int16_t dx : {0, 1}) {
            SCOPED_TRACE(std::string(shape->name) + (dx ? ", at an odd column" : ""));
            host_.WindowSurface().Fill(face);
            harness::PlacedControl& c = Place({20, static_cast<int16_t>(30 + dx), 44, static_cast<int16_t>(55 + dx)});
            Show(c, *shape);
            c.Redraw();
            const RECT r = {30 + dx, 20, 55 + dx, 44};
            const int w = r.right - r.left, h = r.bottom - r.top;
            // The system's focus rectangle, drawn into a DC mapped as the control's graphics
            // are, over the unfocused picture.
            harness::Surface unfocused(w, h, face), system(w, h, face);
            BitBlt(unfocused.Dc(), 0, 0, w, h, host_.WindowSurface().Dc(), r.left, r.top, SRCCOPY);
            BitBlt(system.Dc(), 0, 0, w, h, unfocused.Dc(), 0, 0, SRCCOPY);
            SetWindowOrgEx(system.Dc(), r.left, r.top, nullptr);
            DrawFocusRect(system.Dc(), &r);

            Focus(c);
            c.Redraw();
            harness::Surface first(80, 60, face);
            BitBlt(first.Dc(), 0, 0, 80, 60, host_.WindowSurface().Dc(), 0, 0, SRCCOPY);
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x) {
                    const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                    if (!inside) {
                        ASSERT_EQ(face, first.Pixel(x, y)) << x << "," << y;
                    } else if (unfocused.Pixel(x - r.left, y - r.top) == face) {
                        ASSERT_EQ(system.Pixel(x - r.left, y - r.top), first.Pixel(x, y)) << x << "," << y;
                    }
                }
            const auto expectAsFirst = [&](const std::string& after) {
                int differ = 0;
                for (int y = 0; y < 60; ++y)
                    for (int x = 0; x < 80; ++x)
                        if (first.Pixel(x, y) != host_.Pixel(x, y) && ++differ <= 3)
                            ADD_FAILURE() << after << ": (" << x << ", " << y << ") want " << std::hex
                                          << first.Pixel(x, y) << ", got " << host_.Pixel(x, y);
                EXPECT_EQ(0, differ) << after;
            };
            for (int n = 2; n <= 4; ++n) {
                c.Redraw();
                expectAsFirst(std::to_string(n) + " redraws");
            }
            ASSERT_TRUE(c.MouseDown(35, 25));
            c.MouseDrag(10, 10);  // out: drawn at once, released
            expectAsFirst("a press dragged out");
            c.MouseDrag(35, 25);
            c.MouseDrag(10, 10);
            expectAsFirst("dragged in and out again");
            Remove(c);
        }
}

// Half the height less 5 (closed) or 4 (open), never negative, worked out by hand: the
// row of the shape's topmost outline pixel.
struct OffsetCase {
    int width, height;
    int closedTop, openTop;
};

const OffsetCase kOffsets[] = {
    {18, 18, 4, 7},  {18, 19, 4, 7},  {18, 10, 0, 3}, {18, 11, 0, 3}, {18, 9, 0, 2},
    {18, 8, 0, 2},   {18, 3, 0, 2},   {18, 31, 10, 13}, {60, 18, 4, 7},  // wider: not moved sideways
    {6, 18, 4, 7},   // narrower: cut at the right
};

TEST_F(DisclosureTriangleClassic, VerticalOffsetCentresByHeightOnly) {
    for (const OffsetCase& o : kOffsets) {
        for (const Shape* shape : kShapes) {
            host_.WindowSurface().Fill(kBackground);
            harness::PlacedControl& c = Place({15, 25, static_cast<int16_t>(15 + o.height),
                                               static_cast<int16_t>(25 + o.width)});
            Show(c, *shape);
            c.Redraw();
            SCOPED_TRACE(std::to_string(o.width) + " x " + std::to_string(o.height) + " " + shape->name);
            ExpectClassic(c, *shape, Look::Raised);
            // The topmost outline pixel, where the table says.
            const int top = shape->open ? o.openTop : o.closedTop;
            const int x = c.bounds.left + (shape->open ? 0 : shape->triangle[0].x);
            if (top < o.height && x < c.bounds.right) {
                EXPECT_EQ(kOutline, host_.Pixel(x, c.bounds.top + top));
            }
            for (int y = c.bounds.top; y < c.bounds.top + top; ++y)
                EXPECT_EQ(kBackground, host_.Pixel(c.bounds.left + 2, y)) << "row " << y - c.bounds.top;
            Remove(c);
        }
    }
}

TEST_F(DisclosureTriangleClassic, OffscreenDrawsAtTheBoundsAsGivenAndNothingOutside) {
    const HostRect bounds = {10, 20, 16, 26};  // 6 x 6: every shape is cut at the right and bottom
    for (const Shape* shape : kShapes) {
        harness::PlacedControl& c = Place(bounds);
        Show(c, *shape);
        Focus(c);
        harness::GraphicsObject* g = host_.NewOffscreenGraphics(60, 40, 7, 9, kBackground);
        c.OffscreenRedraw(g);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool inside = x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
                const bool ring = inside && (x == bounds.left || x == bounds.right - 1 || y == bounds.top ||
                                             y == bounds.bottom - 1);
                const COLORREF expected =
                    inside ? ClassicPixel(bounds, *shape, Look::Raised, x, y, kBackground) : kBackground;
                if (ring)
                    ASSERT_TRUE(g->Pixel(x, y) == expected || g->Pixel(x, y) == FocusDot()) << x << "," << y;
                else
                    ASSERT_EQ(expected, g->Pixel(x, y)) << shape->name << " at " << x << "," << y;
            }
        host_.ReleaseObject(g);
        Remove(c);
    }
}

TEST_F(DisclosureTriangleClassic, EmptyOrInvertedBoundsDrawNothing) {
    const HostRect cases[] = {{20, 30, 20, 48}, {20, 30, 38, 30}, {38, 48, 20, 30}};
    for (const HostRect& b : cases) {
        harness::PlacedControl& c = Place(b);
        Show(c, kOpen);
        harness::GraphicsObject* g = host_.NewOffscreenGraphics(80, 60, 0, 0, kBackground);
        c.OffscreenRedraw(g);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) ASSERT_EQ(kBackground, g->Pixel(x, y)) << x << "," << y;
        host_.ReleaseObject(g);
        Remove(c);
    }
}

}  // namespace
}  // namespace triangle_test
