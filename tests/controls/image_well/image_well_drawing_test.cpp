// Drawing of the image well, read back pixel by pixel: rim, frame, interior, the
// picture centred or cut at the interior, the clip in plain and offscreen redraws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/pixel_check.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using harness::Texts;

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);
const COLORREF kRimGrey = RGB(153, 153, 153);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kPictureColour = RGB(200, 30, 40);

// Where the picture's pixels fall (right and bottom exclusive), or nothing.
struct PictureArea {
    int left, top, right, bottom;
};

// The well at window rectangle [left, right) x [top, bottom), from its geometry: a grey
// line down the left and along the top, a white one down the right and along the bottom,
// each stopping one short of the far corner it runs to (so the pixels at the top's second
// last column and the bottom-left corner keep the background); a black frame one pixel in;
// white inside that, with the picture over it where given, cut at the interior.
std::function<COLORREF(int, int)> ExpectedWell(int left, int top, int right, int bottom, const PictureArea* picture,
                                               COLORREF background = kBackground) {
    const bool hasPicture = picture != nullptr;
    const PictureArea p = hasPicture ? *picture : PictureArea{0, 0, 0, 0};
    return [=](int x, int y) -> COLORREF {
        if (x < left || x >= right || y < top || y >= bottom) return background;
        const int l = left, t = top, r = right - 1, b = bottom - 1;  // last pixels
        if (x >= l + 2 && x <= r - 2 && y >= t + 2 && y <= b - 2) {
            const bool onPicture = hasPicture && x >= p.left && x < p.right && y >= p.top && y < p.bottom;
            return onPicture ? kPictureColour : kWhite;
        }
        if (x >= l + 1 && x <= r - 1 && y >= t + 1 && y <= b - 1) return kBlack;
        if (x == l && y <= b - 1) return kRimGrey;
        if (y == t && x <= r - 2) return kRimGrey;
        if (x == r && y <= b - 1) return kWhite;
        if (y == b && x >= l + 1) return kWhite;
        return background;
    };
}

class ImageWellDrawing : public ::testing::Test {
protected:
    void TearDown() override {
        for (HostObject picture : pictures) host.ReleaseObject(picture);
        test_common::ExpectCleanHost(host, test_common::kWhileControlsPlaced);
    }
    HostObject Picture(int width, int height) {
        pictures.push_back(host.NewPicture(width, height, kPictureColour));
        return pictures.back();
    }
    Texts PictureDraws() const {
        Texts draws;
        for (const std::string& text : host.LogTexts())
            if (text.compare(0, 11, "drawPicture") == 0) draws.push_back(text);
        return draws;
    }

    harness::EmulatedHost host;
    std::vector<HostObject> pictures;
};

TEST_F(ImageWellDrawing, EmptyWellHasRimFrameAndWhiteInterior) {
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.Redraw();
    EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), ExpectedWell(30, 20, 62, 52, nullptr)));
    EXPECT_EQ(Texts(), PictureDraws());
    // The two corners the rim lines stop short of.
    EXPECT_EQ(kBackground, host.Pixel(62 - 2, 20));
    EXPECT_EQ(kBackground, host.Pixel(30, 52 - 1));
}

struct PictureCase {
    int width;
    int height;
    int offsetX;  // from the interior's top-left corner
    int offsetY;
};

TEST_F(ImageWellDrawing, PictureIsCentredWhereItFitsAndCutAtTheInteriorWhereNot) {
    // A 32 x 32 well at (30, 20): interior 28 x 28 from (32, 22).
    const PictureCase cases[] = {
        {1, 1, 13, 13},   // (28 - 1) / 2
        {5, 4, 11, 12},   // the odd spare pixel goes right, then none below
        {28, 28, 0, 0},   // exactly the interior
        {40, 3, 0, 12},   // too wide: from the left edge, still centred vertically
        {3, 29, 12, 0},   // too tall by one
        {60, 50, 0, 0},   // larger both ways: fills the interior, nothing spills
    };
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    for (const PictureCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
        host.WindowSurface().Fill(kBackground);
        host.ClearLog();
        c.SetObject("Image", Picture(k.width, k.height));
        c.Redraw();
        const int left = 32 + k.offsetX, top = 22 + k.offsetY;
        const PictureArea area = {left, top, std::min(left + k.width, 60), std::min(top + k.height, 50)};
        EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), ExpectedWell(30, 20, 62, 52, &area)));
        // The picture is handed its whole rectangle in window coordinates, drawing value 0.
        const std::string rect = std::to_string(top) + " " + std::to_string(left) + " " +
                                 std::to_string(top + k.height) + " " + std::to_string(left + k.width);
        EXPECT_EQ(Texts{"drawPicture " + rect + " 0"}, PictureDraws());
    }
}

TEST_F(ImageWellDrawing, OffscreenRedrawDrawsAtTheBoundsAndClipsThereToo) {
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.SetObject("Image", Picture(60, 50));
    const COLORREF fill = RGB(1, 2, 3);
    harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 100, 50, 20, fill);
    c.OffscreenRedraw(g);
    const PictureArea interior = {32, 22, 60, 50};
    EXPECT_EQ(Texts(), harness::PixelMismatches(*g->surface, ExpectedWell(30, 20, 62, 52, &interior, fill)));
    EXPECT_EQ(Texts{"drawPicture 22 32 72 92 0"}, PictureDraws());
    EXPECT_EQ(Texts(), g->SelectionProblems());
    host.ReleaseObject(g);
    // The window was not drawn on.
    EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), [](int, int) { return kBackground; }));
}

TEST_F(ImageWellDrawing, ClippingOfTheGraphicsIsPutBackAfterThePicture) {
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.SetObject("Image", Picture(10, 10));
    for (bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "graphics clipped" : "graphics unclipped");
        harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 100, 0, 0);
        if (clipped) {
            HRGN region = CreateRectRgn(5, 6, 110, 90);
            SelectClipRgn(g->Dc(), region);
            DeleteObject(region);
        }
        c.OffscreenRedraw(g);
        HRGN after = CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(clipped ? 1 : 0, GetClipRgn(g->Dc(), after));
        if (clipped) {
            RECT box;
            GetRgnBox(after, &box);
            EXPECT_EQ(5, box.left);
            EXPECT_EQ(6, box.top);
            EXPECT_EQ(110, box.right);
            EXPECT_EQ(90, box.bottom);
        }
        DeleteObject(after);
        SelectClipRgn(g->Dc(), nullptr);
        host.ReleaseObject(g);
    }
}

TEST_F(ImageWellDrawing, PictureKeepsToTheClippingTheGraphicsCameWith) {
    // The host lets the well draw only left of column 46: the picture stops there like
    // the rest of the well.
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.SetObject("Image", Picture(60, 50));
    const COLORREF fill = RGB(1, 2, 3);
    harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 100, 0, 0, fill);
    HRGN region = CreateRectRgn(0, 0, 46, 100);
    SelectClipRgn(g->Dc(), region);
    DeleteObject(region);
    c.OffscreenRedraw(g);
    const PictureArea interior = {32, 22, 60, 50};
    const auto well = ExpectedWell(30, 20, 62, 52, &interior, fill);
    EXPECT_EQ(Texts(), harness::PixelMismatches(*g->surface, [&](int x, int y) { return x < 46 ? well(x, y) : fill; }));
    SelectClipRgn(g->Dc(), nullptr);
    host.ReleaseObject(g);
}

TEST_F(ImageWellDrawing, TooSmallWellDrawsNoPictureOverItsRim) {
    // 3 x 3: no interior, so the picture has nowhere to go.
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 23, 33});
    c.SetObject("Image", Picture(8, 8));
    c.Redraw();
    for (int y = 20; y < 23; ++y)
        for (int x = 30; x < 33; ++x) EXPECT_NE(kPictureColour, host.Pixel(x, y)) << x << ", " << y;
}

TEST_F(ImageWellDrawing, DisabledWellDrawsTheSame) {
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.SetObject("Image", Picture(1, 1));
    c.enabled = false;
    c.Redraw();
    const PictureArea dot = {45, 35, 46, 36};
    EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), ExpectedWell(30, 20, 62, 52, &dot)));
}

// Fixed colours: the well does not follow the system colours. Changing them reaches
// every process of the Wine session, so this case runs alone (its name says so).
TEST(ImageWellSystemColours, WellKeepsItsOwnColoursWhenSystemColoursChange) {
    const int indexes[] = {COLOR_WINDOW, COLOR_WINDOWFRAME, COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
                           COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    const int count = sizeof indexes / sizeof indexes[0];
    COLORREF saved[count], changed[count];
    for (int i = 0; i < count; ++i) {
        saved[i] = GetSysColor(indexes[i]);
        changed[i] = RGB(10 + i, 200 - i, 77);
    }
    ASSERT_TRUE(SetSysColors(count, indexes, changed));
    struct Restore {
        const int* indexes;
        const COLORREF* colours;
        int count;
        ~Restore() { SetSysColors(count, indexes, colours); }
    } restore = {indexes, saved, count};
    ASSERT_EQ(changed[0], GetSysColor(COLOR_WINDOW));

    harness::EmulatedHost host;
    harness::PlacedControl& c = host.Place("ImageWell", {20, 30, 52, 62});
    c.Redraw();
    EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), ExpectedWell(30, 20, 62, 52, nullptr)));
    EXPECT_EQ(Texts(), host.Errors());
}

}  // namespace
