// The pop-up menu as the user meets it: nothing intercepted, a real host window, the real
// menu opened by a mouse down, and a row chosen with the keyboard from a timer that runs
// inside the menu's own message loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using harness::Texts;

// What the timer does once the menu window shows: the keys, in order, then nothing more.
struct MenuDriver {
    std::vector<WPARAM> keys;
    size_t sent = 0;
    int ticks = 0;
    bool sawMenu = false;
};
MenuDriver* g_driver = nullptr;

// Gives up after about three seconds of ticks, so a menu that never shows or never takes
// the keys ends the test instead of hanging it.
const int kMaxTicks = 300;

void CALLBACK DriveMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_driver) return;
    HWND menu = FindWindowA("#32768", nullptr);
    if (++g_driver->ticks > kMaxTicks) {
        EndMenu();
        return;
    }
    if (!menu || !IsWindowVisible(menu)) return;
    g_driver->sawMenu = true;
    if (g_driver->sent < g_driver->keys.size()) PostMessageA(menu, WM_KEYDOWN, g_driver->keys[g_driver->sent++], 0);
}

TEST(BevelMenuEndToEnd, ARowChosenWithTheKeyboardBecomesMenuValueAndFiresAction) {
    harness::EmulatedHost host;
    ASSERT_NE(nullptr, host.WindowHandle()) << "needs an X display";
    harness::PlacedControl& c = host.Place("BevelButton", {10, 20, 32, 80});
    const char* rows[] = {"First", "Second", "Third"};
    for (const char* row : rows) {
        HostString s = host.NewString(row);
        c.Call<void>("AddRow(text As String)", s);
        host.Release(s);
    }
    c.SetInteger("HasMenu", 1);
    c.SetInteger("MenuValue", 2);

    MenuDriver driver;
    driver.keys = {VK_DOWN, VK_DOWN, VK_RETURN};  // the first row, the second, choose it
    g_driver = &driver;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, DriveMenu);
    ASSERT_NE(0u, timer);
    host.ClearLog();
    const bool took = c.MouseDown(30, 15);
    KillTimer(nullptr, timer);
    g_driver = nullptr;

    EXPECT_TRUE(driver.sawMenu);
    EXPECT_FALSE(took);  // the press ran entirely inside the mouse down
    EXPECT_EQ(1, c.GetInteger("MenuValue"));
    Texts events;
    for (const std::string& t : c.LogTexts())
        if (t == "Action()" || t.compare(0, 10, "MouseDown(") == 0) events.push_back(t);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "Action()"}), events);
    ASSERT_EQ(1u, harness::Platform().menus.size());
    EXPECT_EQ(3u, harness::Platform().menus[0].items.size());

    host.Remove(c);
    test_common::ExpectCleanHost(host);
}

}  // namespace
