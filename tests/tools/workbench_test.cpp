// The workbench as a user meets it: started as its own process, clicked and typed at
// through posted messages, its status line read and its window's pixels read back.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/workbench_driver.h"
#include "tools/workbench/bench_layout.h"

namespace {

using workbench_test::Screenshot;
using workbench_test::WorkbenchDriver;

const workbench::BenchItem& Item(const std::string& name) {
    for (const workbench::BenchItem& item : workbench::BenchItems())
        if (name == item.name) return item;
    static const workbench::BenchItem none = {"", "", {0, 0, 0, 0}, nullptr};
    ADD_FAILURE() << "no bench item " << name;
    return none;
}

RECT Bounds(const std::string& name) {
    const HostRect& b = Item(name).bounds;
    return {b.left, b.top, b.right, b.bottom};
}

POINT Centre(const std::string& name) {
    const RECT r = Bounds(name);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", bench.StartError());
        ASSERT_TRUE(bench.Sync());
        ASSERT_EQ("no events yet", bench.StatusText());
    }
    void ClickCentre(const std::string& name) {
        const POINT p = Centre(name);
        bench.Click(p.x, p.y);
    }

    WorkbenchDriver bench;
};

// Each workbench start costs a few seconds under Wine, so one start serves a whole
// scenario of clicks.
TEST_F(WorkbenchTest, ClicksReachTheControlsAndChangeWhatTheyShow) {
    {
        SCOPED_TRACE("Placard");
        const RECT r = Bounds("Placard");
        // The window shows what the placard drew: its black outline on the window's face.
        const Screenshot shown = bench.Shoot();
        ASSERT_FALSE(shown.pixels.empty());
        EXPECT_EQ(RGB(0, 0, 0), shown.At(r.left, r.top));
        EXPECT_EQ(RGB(0, 0, 0), shown.At(r.right - 1, r.bottom - 1));
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), shown.At(r.left - 1, r.top));
        bench.Click(r.left + 10, r.top + 5);
        // Its handler answers false, so the host sends no drag and no mouse up.
        EXPECT_EQ("Placard.MouseDown(10, 5)", bench.StatusText());
    }
    {
        SCOPED_TRACE("toggle bevel button");
        const RECT r = Bounds("ToggleButton");
        const Screenshot before = bench.Shoot();
        ASSERT_FALSE(before.pixels.empty());
        ClickCentre("ToggleButton");
        EXPECT_EQ("ToggleButton.Action()  |  ToggleButton.MouseDown(40, 12)  |  ToggleButton.GotFocus()  |  "
                  "Placard.MouseDown(10, 5)",
                  bench.StatusText());
        const Screenshot after = bench.Shoot();
        EXPECT_GT(after.Differences(before, r), 0);
        // Value is on now: the face inside the one bevel ring is the shadow colour.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), before.At(r.left + 3, r.top + 3));
        EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), after.At(r.left + 3, r.top + 3));
    }
    {
        SCOPED_TRACE("disclosure triangle");
        const RECT r = Bounds("DisclosureTriangle");
        const Screenshot before = bench.Shoot();
        ASSERT_FALSE(before.pixels.empty());
        ClickCentre("DisclosureTriangle");
        EXPECT_EQ("DisclosureTriangle.Action()  |  DisclosureTriangle.GotFocus()  |  ToggleButton.LostFocus()  |  "
                  "ToggleButton.Action()  |  ToggleButton.MouseDown(40, 12)  |  ToggleButton.GotFocus()",
                  bench.StatusText());
        const Screenshot after = bench.Shoot();
        EXPECT_GT(after.Differences(before, r), 0);
    }
    {
        SCOPED_TRACE("menu bevel button");
        // The menu's own loop runs inside the mouse down and reads the keys posted once it
        // shows: the second row is chosen with two downs and Return. No release is posted,
        // which the menu could take for a click beside it.
        const POINT p = Centre("MenuButton");
        bench.Press(p.x, p.y);
        ASSERT_TRUE(bench.WaitForMenu(true));
        EXPECT_EQ("MenuButton.MouseDown(40, 12)  |  MenuButton.GotFocus()  |  DisclosureTriangle.LostFocus()  |  "
                  "DisclosureTriangle.Action()  |  DisclosureTriangle.GotFocus()  |  ToggleButton.LostFocus()",
                  bench.StatusText());
        bench.PostKey(VK_DOWN);
        bench.PostKey(VK_DOWN);
        bench.PostKey(VK_RETURN);
        ASSERT_TRUE(bench.WaitForMenu(false));
        ASSERT_TRUE(bench.Sync());
        EXPECT_EQ("MenuButton.Action()  |  MenuButton.MouseDown(40, 12)  |  MenuButton.GotFocus()  |  "
                  "DisclosureTriangle.LostFocus()  |  DisclosureTriangle.Action()  |  DisclosureTriangle.GotFocus()",
                  bench.StatusText());
    }
}

TEST_F(WorkbenchTest, TabMovesFocusAndSpaceClicksTheFocusedButton) {
    bench.PostKey(VK_TAB);
    ASSERT_TRUE(bench.Sync());
    EXPECT_EQ("PushButton.GotFocus()", bench.StatusText());
    bench.PostChar(L' ');
    ASSERT_TRUE(bench.Sync());
    EXPECT_EQ(
        "PushButton.Action()  |  receiver.PerformAction  |  PushButton.MouseDown(40, 12)  |  PushButton.GotFocus()",
        bench.StatusText());
    bench.PostKey(VK_TAB);
    ASSERT_TRUE(bench.Sync());
    EXPECT_EQ(
        "ToggleButton.GotFocus()  |  PushButton.LostFocus()  |  PushButton.Action()  |  receiver.PerformAction  |  "
        "PushButton.MouseDown(40, 12)  |  PushButton.GotFocus()",
        bench.StatusText());
}

}  // namespace
