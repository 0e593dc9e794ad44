// Placement rules of the bevel button, called directly.
#include <gtest/gtest.h>

#include <string>

#include "controls/bevel_button/bevel_button_caption.h"
#include "controls/bevel_button/bevel_button_font.h"
#include "controls/bevel_button/bevel_button_geometry.h"

namespace {

using namespace bevel_button;

const RECT kBounds = {20, 10, 80, 32};  // 60 x 22
const RECT kContent = {21, 11, 79, 31};  // one ring drawn

// Values 3, 5 and 6 fold to bevel 0 and keep the button type; 7 also folds to 0 but forces type 1,
// whether 0 or 2 came in. The others, -1 included, pass unchanged.
TEST(BevelGeometry, FoldsBevelsWithoutALook) {
    struct Case {
        int32_t bevel, type, foldedBevel, foldedType;
    } cases[] = {{0, 2, 0, 2}, {1, 0, 1, 0}, {2, 2, 2, 2}, {3, 2, 0, 2}, {4, 0, 4, 0},
                 {5, 0, 0, 0}, {6, 2, 0, 2}, {7, 0, 0, 1}, {7, 2, 0, 1}, {8, 0, 8, 0}, {-1, 0, -1, 0}};
    for (const Case& c : cases) {
        const FoldedBevel f = FoldBevel(c.bevel, c.type);
        EXPECT_EQ(c.foldedBevel, f.bevel) << c.bevel;
        EXPECT_EQ(c.foldedType, f.buttonType) << c.bevel;
    }
}

// The count is Bevel + 1 for ordinary values, 1 for the value 4 and 0 for negative ones, then
// limited by what the bounds can hold.
TEST(BevelGeometry, RingsPerBevelValue) {
    EXPECT_EQ(1, RingCount(0, kBounds));
    EXPECT_EQ(2, RingCount(1, kBounds));
    EXPECT_EQ(3, RingCount(2, kBounds));
    EXPECT_EQ(1, RingCount(4, kBounds));  // the toolbar value, drawn classic
    EXPECT_EQ(9, RingCount(8, kBounds));
    EXPECT_EQ(0, RingCount(-1, kBounds));
    EXPECT_EQ(0, RingCount(INT32_MIN, kBounds));
    // Ring i is drawn on the bounds shrunk by i + 1, as many as asked while every line of
    // it stays in the bounds: on 60 x 22 the eleventh is two lines on the middle rows, and
    // past it rings are drawn back across the earlier ones until the 21st; the 22nd would
    // reach the row below the bounds.
    EXPECT_EQ(11, RingCount(10, kBounds));
    // INT32_MAX + 1 doesn't fit 32 bits, so the limit has to hold without a wrapped sum. The 21st
    // ring is shrunk by 21 and its top line lies on 10 + 21 = 31, the last row inside.
    EXPECT_EQ(21, RingCount(INT32_MAX, kBounds));
    EXPECT_EQ(21, RingCount(99, kBounds));
    // Rings that still lie in low bounds are drawn: the Bevel + 1 of them.
    EXPECT_EQ(3, RingCount(2, {20, 10, 80, 16}));  // 60 x 6
    // Ring two is shrunk by 2: its top line is on row 12 and its bottom line on 14 - 2 - 1 = 11,
    // crossed over but within rows 10 to 13.
    EXPECT_EQ(2, RingCount(1, {20, 10, 80, 14}));  // 60 x 4
    EXPECT_EQ(3, RingCount(2, {20, 10, 80, 15}));  // 60 x 5
    // Shrunk by 2, the second ring has its left edge at 2, and its bottom line starts one pixel
    // further in.
    const RECT tiny = {0, 0, 3, 40};
    EXPECT_EQ(1, RingCount(5000, tiny));  // the second ring's bottom line would reach x = 3
    const RECT empty = {0, 0, 0, 0};
    EXPECT_EQ(0, RingCount(0, empty));
    const RECT inverted = {10, 10, 0, 0};
    EXPECT_EQ(0, RingCount(2, inverted));
}

// Pressed decides alone, then value, with hover choosing 6 over 5, then hover by itself; the first
// row has all three set and still expects 3.
TEST(BevelGeometry, ThemedStateFirstMatchWins) {
    struct Case {
        bool pressed, value, hover;
        int state;
    } cases[] = {{true, true, true, 3}, {true, false, false, 3}, {false, true, true, 6},
                 {false, true, false, 5}, {false, false, true, 2}, {false, false, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.state, ThemedButtonState(c.pressed, c.value, c.hover)) << c.pressed << c.value << c.hover;
}

TEST(BevelGeometry, IconPlacesByIconAlign) {
    // Content 58 x 20 at (21, 11); icon 10 x 6; insets 3 and 2.
    const LONG cx = 21 + (58 - 10) / 2, cy = 11 + (20 - 6) / 2;
    // With the numbers put in, left is 24, right 66, top 13 and bottom 23, while the centre is
    // (45, 18). An inset applies only on an axis that is aligned to an edge; the out-of-range
    // alignments 10 and -1 centre the icon.
    const LONG left = 21 + 3, right = 79 - 10 - 3, top = 11 + 2, bottom = 31 - 6 - 2;
    struct Case {
        int32_t align;
        LONG x, y;
    } cases[] = {{0, left, cy},   {1, cx, cy},      {2, left, cy},     {3, right, cy},   {4, cx, top},
                 {5, cx, bottom}, {6, left, top},   {7, left, bottom}, {8, right, top},  {9, right, bottom},
                 {10, cx, cy},    {-1, cx, cy}};
    for (const Case& c : cases) {
        const POINT p = IconOrigin(kContent, 10, 6, c.align, 3, 2);
        EXPECT_EQ(c.x, p.x) << c.align;
        EXPECT_EQ(c.y, p.y) << c.align;
    }
}

TEST(BevelGeometry, CentringRoundsTowardZero) {
    // An icon wider than the content: (58 - 61) / 2 is -1, not -2.
    EXPECT_EQ(20, IconOrigin(kContent, 61, 21, 1, 0, 0).x);
    // (20 - 21) / 2 is 0; rounding down would give row 10.
    EXPECT_EQ(11, IconOrigin(kContent, 61, 21, 1, 0, 0).y);
}

// Without an icon the placement has no effect and only the alignment counts. With one, placements
// 2 and 3 put the caption right and left of the icon for either alignment tried, while 4 and 5 put
// it below and above and let the alignment choose x.
TEST(BevelGeometry, CaptionPlacesByPlacementAndAlign) {
    const POINT icon = {30, 13};
    // Caption 20 wide and 14 high; icon 10 x 6; delta 4.
    auto at = [&](bool hasIcon, int32_t placement, int32_t align) {
        CaptionLayout l = {kContent, 20, 14, hasIcon, icon, 10, 6, placement, align, 4};
        return CaptionOrigin(l);
    };
    // cx is 40 and cy 14. Beside the icon the gap is the delta of 4, as in 30 + 10 + 4 = 44; above
    // and below it's 2, and y may leave the content, as 13 - 14 - 2 = -3 does.
    const LONG cx = 21 + (58 - 20) / 2, cy = 11 + (20 - 14) / 2;
    struct Case {
        bool hasIcon;
        int32_t placement, align;
        LONG x, y;
    } cases[] = {
        {false, 1, 3, cx, cy},            {false, 1, 0, 21 + 4, cy},       {false, 1, 2, 21 + 4, cy},
        {false, 1, 1, 79 - 20 - 4, cy},   {false, 1, 9, cx, cy},           {false, 2, 3, cx, cy},
        {false, 4, 0, 21 + 4, cy},        {true, 0, 3, cx, cy},            {true, 1, 1, 79 - 20 - 4, cy},
        {true, 2, 0, 30 + 10 + 4, cy},    {true, 2, 1, 30 + 10 + 4, cy},   {true, 3, 3, 30 - 20 - 4, cy},
        {true, 3, 0, 30 - 20 - 4, cy},    {true, 4, 3, cx, 13 + 6 + 2},    {true, 4, 0, 21 + 4, 13 + 6 + 2},
        {true, 5, 1, 79 - 20 - 4, 13 - 14 - 2}, {true, 6, 3, cx, cy},
    };
    for (const Case& c : cases) {
        const POINT p = at(c.hasIcon, c.placement, c.align);
        EXPECT_EQ(c.x, p.x) << c.hasIcon << " " << c.placement << " " << c.align;
        EXPECT_EQ(c.y, p.y) << c.hasIcon << " " << c.placement << " " << c.align;
    }
}

// Alignment 6 adds both insets to the top-left corner. The expected sums are formed unsigned
// because signed overflow is undefined: 21 + 0x7FFFFFFF becomes 0x80000014, which reads back as
// -2147483628.
TEST(BevelGeometry, ExtremeInsetsWrapInsteadOfFailing) {
    const POINT p = IconOrigin(kContent, 10, 6, 6, INT32_MAX, INT32_MIN);
    EXPECT_EQ(static_cast<LONG>(21u + 0x7FFFFFFFu), p.x);
    EXPECT_EQ(static_cast<LONG>(11u + 0x80000000u), p.y);
}

TEST(BevelGeometry, IconRectMovesOneWhilePressed) {
    const HostRect r = IconRect({30, 13}, 10, 6, false);
    EXPECT_EQ(13, r.top);
    EXPECT_EQ(30, r.left);
    EXPECT_EQ(19, r.bottom);
    EXPECT_EQ(40, r.right);
    const HostRect p = IconRect({30, 13}, 10, 6, true);
    EXPECT_EQ(14, p.top);
    EXPECT_EQ(31, p.left);
    EXPECT_EQ(20, p.bottom);
    EXPECT_EQ(41, p.right);
    // 70000 - 65536 = 4464: the coordinate loses its upper bits and isn't held at 32767.
    const HostRect cut = IconRect({70000, 13}, 10, 6, false);  // 16-bit host coordinates
    EXPECT_EQ(static_cast<int16_t>(70000), cut.left);
}

// The second argument is added to each edge, so 21 - 20 = 1 and 79 - 20 = 59; a zero offset leaves
// the rectangle as it is.
TEST(BevelGeometry, ClipRectIsInDeviceCoordinates) {
    const HostRect bounds = {10, 20, 32, 80};
    // Control graphics have their device origin at the control's top-left corner.
    const RECT onControl = ClipRect(kContent, {-bounds.left, -bounds.top});
    EXPECT_EQ(1, onControl.left);
    EXPECT_EQ(1, onControl.top);
    EXPECT_EQ(59, onControl.right);
    EXPECT_EQ(21, onControl.bottom);
    const RECT offscreen = ClipRect(kContent, {0, 0});
    EXPECT_TRUE(EqualRect(&kContent, &offscreen));
}

// Both arrows sit in the bottom right corner, 10 x 6 for the down arrow and 6 x 10 for the right
// one. The themed triangles instead centre on the middle row m = 21 and keep 6 pixels from the
// right edge.
TEST(BevelGeometry, MenuIndicators) {
    const LONG m = 11 + 20 / 2;
    const MenuIndicator down = MenuIndicatorFor(kContent, 1, false);
    ASSERT_EQ(MenuIndicator::kPopupArrow, down.kind);
    EXPECT_EQ(3, down.facing);
    EXPECT_EQ(31 - 6, down.arrow.top);
    EXPECT_EQ(79 - 10, down.arrow.left);
    EXPECT_EQ(31, down.arrow.bottom);
    EXPECT_EQ(79, down.arrow.right);
    const MenuIndicator right = MenuIndicatorFor(kContent, 2, false);
    ASSERT_EQ(MenuIndicator::kPopupArrow, right.kind);
    EXPECT_EQ(0, right.facing);
    EXPECT_EQ(31 - 10, right.arrow.top);
    EXPECT_EQ(79 - 6, right.arrow.left);
    const MenuIndicator themedDown = MenuIndicatorFor(kContent, 1, true);
    ASSERT_EQ(MenuIndicator::kTriangle, themedDown.kind);
    const POINT d[3] = {{79 - 10, m - 1}, {79 - 6, m - 1}, {79 - 8, m + 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i].x, themedDown.vertices[i].x);
        EXPECT_EQ(d[i].y, themedDown.vertices[i].y);
    }
    const MenuIndicator themedRight = MenuIndicatorFor(kContent, 2, true);
    ASSERT_EQ(MenuIndicator::kTriangle, themedRight.kind);
    const POINT r[3] = {{79 - 8, m - 2}, {79 - 6, m}, {79 - 8, m + 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].x, themedRight.vertices[i].x);
        EXPECT_EQ(r[i].y, themedRight.vertices[i].y);
    }
    EXPECT_EQ(MenuIndicator::kNone, MenuIndicatorFor(kContent, 0, false).kind);
    EXPECT_EQ(MenuIndicator::kNone, MenuIndicatorFor(kContent, 3, true).kind);
    EXPECT_EQ(MenuIndicator::kNone, MenuIndicatorFor(kContent, -1, false).kind);
}

TEST(BevelGeometry, IndicatorOnlyWhereItFits) {
    EXPECT_TRUE(IndicatorFits(MenuIndicatorFor(kContent, 1, false), kContent));
    EXPECT_TRUE(IndicatorFits(MenuIndicatorFor(kContent, 2, false), kContent));
    EXPECT_TRUE(IndicatorFits(MenuIndicatorFor(kContent, 1, true), kContent));
    EXPECT_TRUE(IndicatorFits(MenuIndicatorFor(kContent, 2, true), kContent));
    // An absent indicator counts as not fitting, even in content with ample room.
    EXPECT_FALSE(IndicatorFits(MenuIndicatorFor(kContent, 0, false), kContent));
    // The down arrow needs 9 x 5 pixels 2 in from the right and bottom: 10 x 6.
    const RECT justEnough = {0, 0, 10, 6};
    EXPECT_TRUE(IndicatorFits(MenuIndicatorFor(justEnough, 1, false), justEnough));
    const RECT narrow = {0, 0, 9, 6};
    EXPECT_FALSE(IndicatorFits(MenuIndicatorFor(narrow, 1, false), narrow));
    const RECT low = {0, 0, 10, 5};
    EXPECT_FALSE(IndicatorFits(MenuIndicatorFor(low, 1, false), low));
    // The right arrow is 6 wide and 10 high, so height 9 is one row short.
    const RECT shallow = {0, 0, 6, 9};
    EXPECT_FALSE(IndicatorFits(MenuIndicatorFor(shallow, 2, false), shallow));
}

template <typename Char>
std::basic_string<Char> Stripped(const Char* text, size_t n) {
    // n characters are enough, as stripping only removes. The '?' filling shows up in the result
    // if the returned length counts a character that was never written.
    std::basic_string<Char> out(n, Char('?'));
    out.resize(StripAmpersands(text, n, &out[0]));
    return out;
}

// Pairs are taken from the left: "&&&x" gives "&" for the pair, then drops the single ampersand
// before x. One at the end is dropped too.
TEST(BevelCaptionText, StripAmpersands) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"", ""},         {"&", ""},       {"&File", "File"}, {"A&&B", "A&B"}, {"&&", "&"},
                 {"&&&", "&"},     {"a&b&c", "abc"}, {"x&", "x"},       {"&&&x", "&x"},  {"plain", "plain"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.out, Stripped(c.in, strlen(c.in))) << c.in;
        const std::wstring wide(c.in, c.in + strlen(c.in));
        const std::wstring expected(c.out, c.out + strlen(c.out));
        EXPECT_EQ(expected, Stripped(wide.c_str(), wide.size())) << c.in;
        std::string inPlace(c.in);  // the caption strips its own copy in place
        inPlace.resize(StripAmpersands(&inPlace[0], inPlace.size(), &inPlace[0]));
        EXPECT_EQ(c.out, inPlace) << c.in;
    }
    // Only the first n characters count.
    EXPECT_EQ("Fi", Stripped("&File", 3));
}

// Names match whole and without regard to case, so "Systems" isn't taken for "System"; a name with
// no match, the empty one included, comes back as given.
TEST(BevelCaptionFont, FaceNames) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"System", "MS Sans Serif"},      {"smallsystem", "MS Sans Serif"}, {"APPLICATION", "MS Sans Serif"},
                 {"Geneva", "MS Sans Serif"},      {"cOuRiEr", "Courier New"},       {"Times", "Times New Roman"},
                 {"helvetica", "Arial"},           {"Osaka", "MS UI Gothic"},        {"IPAGothic", "IPAGothic"},
                 {"Courier New", "Courier New"},   {"", ""},                          {"Systems", "Systems"}};
    for (const Case& c : cases) EXPECT_STREQ(c.out, WindowsFaceName(c.in)) << c.in;
}

}  // namespace
