/*
 * Builds the expected pictures of the arrows and compares them with what the controls draw in an
 * emulated window. Pictures are held as letters and turned into colours only when pixels are
 * compared; the way back, from colour to letter, serves the failure text. The fixture owns one
 * host, and the controls it places belong to that host, so a reference from Place is good only
 * until the control is removed or the host is reset. Teardown checks the host first, then destroys
 * it, then checks the platform-wide state.
 */
#include "arrows_fixture.h"
#include "tests/common/clean_host.h"

#include <stdlib.h>
#include <string.h>

#include <sstream>

namespace arrows_test {
namespace {

// The upper button (rows 0-10), at rest and pressed: frame, highlight and shadow edges
// ending one pixel short as LineTo does, the arrow moving one pixel right and down.
const char* const kUpperAtRest[] = {
    "KKKKKKKKKKKKK",
    "KHHHHHHHHHHFK",
    "KHFFFFFFFFFSK",
    "KHFFFFFFFFFSK",
    "KHFFFFKFFFFSK",
    "KHFFFKKKFFFSK",
    "KHFFKKKKKFFSK",
    "KHFKKKKKKKFSK",
    "KHFFFFFFFFFSK",
    "KHFFFFFFFFFSK",
    "KFSSSSSSSSSSK",
};
const char* const kUpperPressed[] = {
    "KKKKKKKKKKKKK",
    "KSSSSSSSSSSFK",
    "KSFFFFFFFFFFK",
    "KSFFFFFFFFFFK",
    "KSFFFFFFFFFFK",
    "KSFFFFFKFFFFK",
    "KSFFFFKKKFFFK",
    "KSFFFKKKKKFFK",
    "KSFFKKKKKKKFK",
    "KSFFFFFFFFFFK",
    "KFFFFFFFFFFFK",
};
// Row 11, between the two buttons; 11 + 1 + 11 rows make the 23 that the comparisons walk through.
const char* const kDivider = "KKKKKKKKKKKKK";
// The lower button (rows 12-22): its top edge stops at column 9, its right edge at row 14.
const char* const kLowerAtRest[] = {
    "KHHHHHHHHHFFK",
    "KHFFFFFFFFFFK",
    "KHFFFFFFFFFSK",
    "KHFKKKKKKKFSK",
    "KHFFKKKKKFFSK",
    "KHFFFKKKFFFSK",
    "KHFFFFKFFFFSK",
    "KHFFFFFFFFFSK",
    "KHFFFFFFFFFSK",
    "KFSSSSSSSSSSK",
    "KKKKKKKKKKKKK",
};
const char* const kLowerPressed[] = {
    "KSSSSSSSSSFFK",
    "KSFFFFFFFFFFK",
    "KSFFFFFFFFFFK",
    "KSFFFFFFFFFFK",
    "KSFFKKKKKKKFK",
    "KSFFFKKKKKFFK",
    "KSFFFFKKKFFFK",
    "KSFFFFFKFFFFK",
    "KSFFFFFFFFFFK",
    "KFFFFFFFFFFFK",
    "KKKKKKKKKKKKK",
};
// Disabled: dark grey frame, flat buttons, arrows filled light grey and outlined with the
// DC's own (black) pen, as the divider is, which runs over the left frame column.
const char* const kDisabled[] = {
    "DDDDDDDDDDDDD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFKFFFFFD",
    "DFFFFKLKFFFFD",
    "DFFFKLLLKFFFD",
    "DFFKKKKKKKFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "KKKKKKKKKKKKD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFKKKKKKKFFD",
    "DFFFKLLLKFFFD",
    "DFFFFKLKFFFFD",
    "DFFFFFKFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DFFFFFFFFFFFD",
    "DDDDDDDDDDDDD",
};

std::string Show(const Picture& p) {
    std::string text;
    for (const std::string& row : p) text += "  " + row + "\n";
    return text;
}

}  // namespace

// Either variable is enough. The first must be exactly "off", while the second is searched for a
// substring, so other overrides may stand before or after the uxtheme entry.
bool ThemesOffInThisProcess() {
    const char* styles = getenv("CLASSIC_VISUAL_STYLES");
    const char* overrides = getenv("WINEDLLOVERRIDES");
    return (styles && strcmp(styles, "off") == 0) || (overrides && strstr(overrides, "uxtheme=d"));
}

// F, H and S are looked up on each call, so the pictures follow the system colours in force rather
// than fixed values.
COLORREF ColourOf(char letter) {
    switch (letter) {
        case 'K': return RGB(0, 0, 0);
        case 'D': return RGB(0x40, 0x40, 0x40);
        case 'L': return RGB(0xC0, 0xC0, 0xC0);
        case 'F': return GetSysColor(COLOR_BTNFACE);
        case 'H': return GetSysColor(COLOR_BTNHIGHLIGHT);
        case 'S': return GetSysColor(COLOR_BTNSHADOW);
        case '.': return kBackground;
    }
    // CLR_INVALID has its high byte set and so equals no RGB() value; a mistyped letter in a
    // picture cannot pass for a real colour.
    return CLR_INVALID;
}

char LetterOf(COLORREF colour) {
    // The order settles ties: where the button face is itself RGB(0xC0, 0xC0, 0xC0), a light grey
    // pixel reads as F, not L. ExpectPicture compares colours, so this affects only the printed
    // picture.
    for (char letter : std::string("KFHSDL."))
        if (ColourOf(letter) == colour) return letter;
    return '?';
}

// 1 presses the upper button and 2 the lower; any other value gives both at rest. The at-rest and
// pressed arrays must keep the same number of rows, since the conditional yields an array to loop
// over only when both have the same type.
Picture ClassicPicture(int pressedArrow) {
    Picture p;
    for (const char* row : pressedArrow == 1 ? kUpperPressed : kUpperAtRest) p.push_back(row);
    p.push_back(kDivider);
    for (const char* row : pressedArrow == 2 ? kLowerPressed : kLowerAtRest) p.push_back(row);
    return p;
}

Picture DisabledClassicPicture() { return Picture(std::begin(kDisabled), std::end(kDisabled)); }

ArrowsTest::ArrowsTest() : host_(new harness::EmulatedHost()) {}

void ArrowsTest::TearDown() {
    using namespace test_common;
    ExpectCleanHost(*host_, kNoHostErrors | kReferencesGivenBack | kGdiObjectsDeleted);
    // Must come before the platform check: the shared theme handle is closed only when the last
    // control goes, and a test may leave controls placed.
    host_.reset();  // destroys the controls still placed
    ExpectCleanPlatform(kNoGdiErrors | kNoNullDcDrawing | kThemeHandlesClosed | kThemeLibraryReleased);
}

harness::PlacedControl& ArrowsTest::Place(const char* className, HostRect bounds) {
    return host_->Place(className, bounds);
}

// Returns copies in call order, so a result stays usable after ClearThemeCalls.
std::vector<harness::ThemeCall> ArrowsTest::ThemeCalls(const char* function) const {
    std::vector<harness::ThemeCall> calls;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        if (call.function == function) calls.push_back(call);
    return calls;
}

Picture ArrowsTest::Read(int left, int top, int width, int height) const {
    Picture p;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) row += LetterOf(host_->Pixel(x, y));
        p.push_back(row);
    }
    return p;
}

void ArrowsTest::ExpectBothClassesClassicAndUntracked() {
    // Bounds run top, left, bottom, right: this control is 13 wide and 23 high at x 30, y 20, and
    // the second stands beside it at x 60.
    harness::PlacedControl& a = Place("LittleArrows", {20, 30, 43, 43});
    harness::PlacedControl& b = Place("UpDownArrows", {20, 60, 43, 73});
    a.Redraw();
    b.Redraw();
    ExpectPicture(a, ClassicPicture(0));
    ExpectPicture(b, ClassicPicture(0));
    // Drops what placing and redrawing may have logged, so the check below sees the two pointer
    // calls alone.
    host_->ClearLog();
    a.MouseMove(35, 24);
    a.MouseExit();
    EXPECT_TRUE(a.LogTexts().empty()) << "the pointer is not followed";
    // (65, 40) is column 5, row 20 of the second control, inside the lower button. No Redraw
    // follows, so the press itself must draw the pressed look.
    EXPECT_TRUE(b.MouseDown(65, 40));
    ExpectPicture(b, ClassicPicture(2));
    b.MouseUp(65, 40);
    host_->Remove(a);
    host_->Remove(b);
    // Looks at every call recorded since the last clear, so a test that opened a theme earlier
    // must clear the list before calling this.
    EXPECT_TRUE(ThemeCalls("OpenThemeData").empty());
    EXPECT_TRUE(ThemeCalls("DrawThemeBackground").empty());
}

// Pixel (x, y) lands at index y * 13 + x; (2, 1) is element 15.
std::vector<COLORREF> ArrowsTest::Snapshot(const harness::PlacedControl& c) const {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 13; ++x) pixels.push_back(host_->Pixel(c.bounds.left + x, c.bounds.top + y));
    return pixels;
}

// The picture needs at least 23 rows of 13 letters, as the indexing is unchecked. It stops at the
// first difference, which fails the test without ending it, and prints both pictures whole.
void ArrowsTest::ExpectPicture(const harness::PlacedControl& c, const Picture& expected) const {
    const int left = c.bounds.left, top = c.bounds.top;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 13; ++x)
            if (host_->Pixel(left + x, top + y) != ColourOf(expected[y][x])) {
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")\nexpected:\n"
                              << Show(expected) << "drawn:\n" << Show(Read(left, top, 13, 23));
                return;
            }
}

// The copy does not change when the window is later refilled or redrawn, so a test can draw on it
// and use it as the expected image.
std::unique_ptr<harness::Surface> CopyOfWindow(harness::EmulatedHost& host, int left, int top, int width,
                                               int height) {
    std::unique_ptr<harness::Surface> copy(new harness::Surface(width, height, kBackground));
    copy->CopyFrom(host.WindowSurface(), left, top, width, height, 0, 0);
    return copy;
}

void ExpectWindowEquals(harness::EmulatedHost& host, int left, int top, const harness::Surface& expected) {
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (host.Pixel(left + x, top + y) != expected.Pixel(x, y)) {
                std::ostringstream message;
                // std::hex stays in force until changed, hence the switch to decimal for the
                // coordinates and back. Colours print as blue, green, red: kBackground shows as
                // 0x563412.
                message << std::hex << "first difference at (" << std::dec << x << ", " << y << "): drawn 0x"
                        << std::hex << host.Pixel(left + x, top + y) << ", expected 0x" << expected.Pixel(x, y);
                ADD_FAILURE() << message.str();
                return;
            }
}

}  // namespace arrows_test
