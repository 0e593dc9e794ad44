/*
 * Checks three helpers: a point-in-rectangle test, a tick count derived from the system's
 * millisecond clock, and a search up the parent chain for a tab control. The first two need no
 * window. The search runs on real windows: the fixture registers its window classes once for the
 * suite, and each test hangs its own children below a fresh top-level window. Destroying that
 * window in TearDown destroys its children too, so the tests do not clean up after themselves.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "support/control_services.h"

namespace {

// The vertical coordinate comes first, in the order HostPoint is filled below.
struct PointCase {
    int16_t v, h;
    bool inside;
};

TEST(PointInRect, IsHalfOpen) {
    // Top and left edges belong to the rectangle, bottom and right do not: (29, 49) is the last
    // point inside, while v = 30 or h = 50 is already out.
    const HostRect rect = {10, 20, 30, 50};  // top, left, bottom, right
    const PointCase cases[] = {
        {10, 20, true},  {29, 49, true},  {10, 50, false}, {30, 20, false},
        {9, 20, false},  {10, 19, false}, {20, 35, true},  {-10, -20, false},
    };
    for (const PointCase& c : cases) {
        const HostPoint p = {c.v, c.h};
        EXPECT_EQ(c.inside, support::PointInRect(&p, &rect)) << c.v << "," << c.h;
    }
}

TEST(PointInRect, EmptyRectangleHoldsNothingAndNegativeCoordinatesCompareSigned) {
    // Left equals right, so no h satisfies 5 <= h < 5, even though v = 2 lies within the height.
    const HostRect empty = {0, 5, 10, 5};
    const HostPoint p = {2, 5};
    EXPECT_FALSE(support::PointInRect(&p, &empty));
    const HostRect negative = {-30, -40, -10, -20};
    const HostPoint q = {-20, -30};
    EXPECT_TRUE(support::PointInRect(&q, &negative));
}

TEST(TickClock, CountsSixteenMillisecondTicks) {
    // Shifting by 4 divides by 16, so 1000 ms gives tick 62. The clock may advance between calls,
    // hence a reading on either side instead of a test for equality.
    const DWORD before = GetTickCount() >> 4;
    const uint32_t ticks = support::Ticks();
    const DWORD after = GetTickCount() >> 4;
    EXPECT_LE(before, ticks);
    EXPECT_LE(ticks, after);
}

// ---- The tab-control search, on real windows ------------------------------------------

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

HWND MakeWindow(const char* className, HWND parent) {
    return CreateWindowExA(0, className, "", parent ? WS_CHILD : WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

class TabSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* names[] = {"PlainTestWindow", "systabcontrol32"};
        for (const char* name : names) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = PlainProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = name;
            RegisterClassA(&wc);
        }
    }
    void SetUp() override {
        top_ = MakeWindow("PlainTestWindow", nullptr);
        // Skipping here keeps the test body from running, but TearDown still runs, which is why it
        // checks top_ for null.
        if (!top_) GTEST_SKIP() << "no display";
    }
    void TearDown() override {
        if (top_) DestroyWindow(top_);
    }
    HWND top_ = nullptr;
};

TEST_F(TabSearch, FindsTheNearestTabAncestor) {
    // The chain is top_, outerTab, middle, innerTab, leaf. The leaf has two tab ancestors, so
    // finding innerTab shows that the search stops at the nearest.
    HWND outerTab = CreateWindowExA(0, "SysTabControl32", "", WS_CHILD, 0, 0, 40, 40, top_, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, outerTab);
    HWND middle = MakeWindow("PlainTestWindow", outerTab);
    HWND innerTab = CreateWindowExA(0, "SysTabControl32", "", WS_CHILD, 0, 0, 30, 30, middle, nullptr, nullptr, nullptr);
    HWND leaf = MakeWindow("PlainTestWindow", innerTab);
    EXPECT_EQ(innerTab, support::EnclosingTabControl(leaf));
    EXPECT_EQ(outerTab, support::EnclosingTabControl(middle));
    // The window itself is never examined.
    EXPECT_EQ(outerTab, support::EnclosingTabControl(innerTab));
}

TEST_F(TabSearch, NoTabAncestorYieldsNull) {
    HWND child = MakeWindow("PlainTestWindow", top_);
    HWND grandchild = MakeWindow("PlainTestWindow", child);
    EXPECT_EQ(nullptr, support::EnclosingTabControl(grandchild));
    EXPECT_EQ(nullptr, support::EnclosingTabControl(top_));
}

TEST_F(TabSearch, ClassNameComparesWithoutAsciiCase) {
    // A class registered in lower case by this test (the system one is "SysTabControl32").
    HWND lower = CreateWindowExA(0, "systabcontrol32", "", WS_CHILD, 0, 0, 30, 30, top_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, lower);
    // Read only for the failure message, to show the class name as the system reports it.
    char name[64] = {0};
    GetClassNameA(lower, name, 63);
    HWND leaf = MakeWindow("PlainTestWindow", lower);
    EXPECT_EQ(lower, support::EnclosingTabControl(leaf)) << name;
}

}  // namespace
