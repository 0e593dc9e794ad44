// Shared ground for the arrow tests: a fresh host per test, whose teardown checks that
// every GDI object, host reference and theme handle came back, and expected pictures of
// the classic form written out pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace arrows_test {

using harness::Texts;

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);  // the emulated window's background

// Rows of a picture, one letter per pixel:
//   K black   D dark grey (stock DKGRAY_BRUSH)   L light grey (stock LTGRAY_BRUSH)
//   F face    H highlight    S shadow            . the window background
typedef std::vector<std::string> Picture;

COLORREF ColourOf(char letter);
char LetterOf(COLORREF colour);

// The classic arrows at rest, with the upper or lower button pressed, and disabled.
Picture ClassicPicture(int pressedArrow);
Picture DisabledClassicPicture();

// True in the process states without visual styles: the prefix with them switched off, or
// uxtheme.dll disabled.
bool ThemesOffInThisProcess();

class ArrowsTest : public ::testing::Test {
protected:
    ArrowsTest();
    void TearDown() override;

    harness::EmulatedHost& Host() { return *host_; }
    harness::PlacedControl& Place(const char* className, HostRect bounds = {20, 30, 43, 43});
    // Theme calls of one function since the last ClearThemeCalls.
    std::vector<harness::ThemeCall> ThemeCalls(const char* function) const;
    void ClearThemeCalls() { harness::Platform().themeCalls.clear(); }

    // The window's pixels over a rectangle at (left, top), as letters.
    Picture Read(int left, int top, int width, int height) const;
    // Places one control of each class, which must draw classic, refuse to follow the
    // pointer and never touch a theme handle, then removes them.
    void ExpectBothClassesClassicAndUntracked();

    // The window's pixels over the control's 13 x 23 area, row by row.
    std::vector<COLORREF> Snapshot(const harness::PlacedControl& c) const;
    // Compares the 13 x 23 area at the control's top-left with a picture.
    void ExpectPicture(const harness::PlacedControl& c, const Picture& expected) const;

    std::unique_ptr<harness::EmulatedHost> host_;
};

// The window's pixels over a rectangle at (left, top) in a surface of its own.
std::unique_ptr<harness::Surface> CopyOfWindow(harness::EmulatedHost& host, int left, int top, int width,
                                               int height);

// Compares the window at (left, top) with a surface, pixel by pixel.
void ExpectWindowEquals(harness::EmulatedHost& host, int left, int top, const harness::Surface& expected);

}  // namespace arrows_test
