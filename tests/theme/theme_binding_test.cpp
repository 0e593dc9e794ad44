// The visual-styles binding and the class-wide theme handles, linked into this test with
// the library hooks of the emulated host patched into the test's own import table.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "harness/platform_hooks.h"
#include "theme/class_theme.h"
#include "theme/theme_binding.h"

namespace {

// Each test drives a ClassTheme, whose single handle is shared by the instances constructed on it,
// or the theme:: functions beneath it, and then counts the calls, loads and frees recorded in
// harness::Platform(). That record is the state the tests share: SetUp resets it, a test sets its
// switches before the step they should affect, and TearDown checks that loads and handles balance.
// A test must therefore pair InstanceConstructed with InstanceDestroyed, and Load with Release.
// Tests that need a real theme handle skip themselves where visual styles are off, while others
// force the state they need. The two ThemeState tests at the end do without the fixture and its
// hooks.
bool VisualStylesOffInThisPrefix() {
    const char* state = getenv("CLASSIC_VISUAL_STYLES");
    // An unset variable counts as styles on; only the exact text "off" makes a test skip.
    return state && strcmp(state, "off") == 0;
}

class ThemeBinding : public ::testing::Test {
protected:
    void SetUp() override {
        harness::ResetPlatform();
        // The import table stays patched for the life of the process, so the hooks go in once,
        // before the first test, while the platform record is reset for every test.
        static bool hooked = false;
        if (!hooked) harness::InstallLibraryHooks(GetModuleHandleA(nullptr));
        hooked = true;
    }
    void TearDown() override {
        // Whatever a test did, every load was given back and every handle closed once.
        EXPECT_EQ(0, theme::HeldLoads());
        // The counts start from the last ResetPlatform, so this compares only what happened since
        // then.
        EXPECT_EQ(harness::Platform().uxthemeLoads, harness::Platform().uxthemeFrees);
        for (const std::string& p : harness::ThemeHandleProblems()) ADD_FAILURE() << p;
        for (const std::string& e : harness::Platform().gdiErrors) ADD_FAILURE() << e;
    }
    // Counts the recorded calls of one library function since the last reset or clear; each
    // comparison adds 0 or 1.
    int Calls(const char* function) const {
        int n = 0;
        for (const auto& c : harness::Platform().themeCalls) n += c.function == function;
        return n;
    }
};

// Two constructions open two handles. The second construction closes the first handle (1 close),
// the first destruction closes nothing, and the last one closes the second handle (2 closes).
TEST_F(ThemeBinding, LatestConstructionDecidesAndLastDestructionCloses) {
    if (VisualStylesOffInThisPrefix()) GTEST_SKIP() << "visual styles are off here";
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    ASSERT_NE(nullptr, toolbar.Handle()) << "Wine's light theme opens Toolbar";
    toolbar.InstanceConstructed();
    HTHEME_HANDLE second = toolbar.Handle();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(1, Calls("CloseThemeData")) << "the replaced handle is closed";
    toolbar.InstanceDestroyed();
    EXPECT_EQ(second, toolbar.Handle()) << "the remaining instance still draws themed";
    EXPECT_EQ(1, Calls("CloseThemeData"));
    toolbar.InstanceDestroyed();
    EXPECT_EQ(2, Calls("CloseThemeData"));
    EXPECT_EQ(nullptr, toolbar.Handle());
    // Each construction takes a load of its own, even though the class keeps only one handle.
    EXPECT_EQ(2, harness::Platform().uxthemeLoads);
}

TEST_F(ThemeBinding, ThemesSwitchedOffBetweenConstructions) {
    if (VisualStylesOffInThisPrefix()) GTEST_SKIP() << "visual styles are off here";
    theme::ClassTheme spin(L"Spin");
    spin.InstanceConstructed();
    ASSERT_NE(nullptr, spin.Handle());
    // Switched after the first handle was opened, so the second construction has a handle to close
    // and none to open.
    harness::Platform().forcedThemeActive = 0;
    spin.InstanceConstructed();
    EXPECT_EQ(nullptr, spin.Handle()) << "every instance draws classic from now on";
    spin.InstanceDestroyed();
    spin.InstanceDestroyed();
    // One open and one close in all: the second construction stopped before OpenThemeData, and the
    // destructions had no handle left to close.
    EXPECT_EQ(1, Calls("OpenThemeData"));
    EXPECT_EQ(1, Calls("CloseThemeData"));
}

// Needs no skip, since the handle is null whether the themes are on or off.
TEST_F(ThemeBinding, ClassWithoutThatThemeClassDrawsClassic) {
    theme::ClassTheme explorer(L"NoSuchThemeClass");
    explorer.InstanceConstructed();
    EXPECT_EQ(nullptr, explorer.Handle());
    explorer.InstanceDestroyed();
}

TEST_F(ThemeBinding, FakeThemeClassIsOpenedDrawnAndClosedWithoutTheLibrary) {
    harness::Platform().fakeThemeClasses = {L"ExplorerBar"};
    // Forcing themes on lets this run where visual styles are off, so the fake class is reached in
    // either case.
    harness::Platform().forcedThemeActive = 1;
    theme::ClassTheme explorer(L"ExplorerBar");
    explorer.InstanceConstructed();
    HTHEME_HANDLE handle = explorer.Handle();
    ASSERT_NE(nullptr, handle);
    const RECT r = {1, 2, 3, 4};
    EXPECT_EQ(S_OK, theme::DrawThemeBackground(handle, nullptr, 6, 2, &r, nullptr));
    explorer.InstanceDestroyed();
    const auto& calls = harness::Platform().themeCalls;
    // An ASSERT, because the lines below index up to calls[3] and must not run on a shorter list.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("OpenThemeData", calls[1].function);
    EXPECT_EQ(L"ExplorerBar", calls[1].className);
    EXPECT_EQ("DrawThemeBackground", calls[2].function);
    EXPECT_EQ(handle, calls[2].theme);
    EXPECT_EQ(6, calls[2].part);
    EXPECT_EQ(2, calls[2].state);
    EXPECT_EQ(2, calls[2].rect.top);
    EXPECT_EQ("CloseThemeData", calls[3].function);
    EXPECT_EQ(handle, calls[3].theme);
}

TEST_F(ThemeBinding, InactiveThemesOpenNothing) {
    harness::Platform().forcedThemeActive = 0;
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    EXPECT_EQ(nullptr, toolbar.Handle());
    toolbar.InstanceDestroyed();
    // With themes inactive the class is not even asked for, so there is no null handle passed to
    // CloseThemeData either.
    EXPECT_EQ(0, Calls("OpenThemeData"));
    EXPECT_EQ(0, Calls("CloseThemeData"));
}

TEST_F(ThemeBinding, LibraryAbsentGivesFallbacksAndFreesNothing) {
    harness::Platform().uxthemeAbsent = true;
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    EXPECT_EQ(nullptr, toolbar.Handle());
    EXPECT_FALSE(theme::IsThemeActive());
    // Null arguments do here because the fallback answers 1 (S_FALSE) without reaching a library
    // function, as the empty call list below confirms.
    EXPECT_EQ(1, theme::DrawThemeBackground(nullptr, nullptr, 1, 1, nullptr, nullptr));
    EXPECT_EQ(1, theme::DrawThemeParentBackground(nullptr, nullptr, nullptr));
    EXPECT_EQ(1, theme::CloseThemeData(nullptr));
    toolbar.InstanceDestroyed();
    // A load that failed is not counted as a load, so it must not lead to a free.
    EXPECT_EQ(0, harness::Platform().uxthemeLoads);
    EXPECT_EQ(0, harness::Platform().uxthemeFrees);
    EXPECT_TRUE(harness::Platform().themeCalls.empty());
}

TEST_F(ThemeBinding, MissingFunctionsGiveTheirFallbacks) {
    harness::Platform().uxthemeMissing = {"OpenThemeData", "DrawThemeBackground"};
    // Themes are forced on so that the missing OpenThemeData, not an inactive theme, is what
    // leaves the handle null.
    harness::Platform().forcedThemeActive = 1;
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    EXPECT_EQ(nullptr, toolbar.Handle()) << "no OpenThemeData: classic";
    EXPECT_EQ(1, theme::DrawThemeBackground(nullptr, nullptr, 1, 1, nullptr, nullptr));
    toolbar.InstanceDestroyed();
    EXPECT_EQ(0, Calls("DrawThemeBackground"));
}

TEST_F(ThemeBinding, NothingIsCalledOnceTheLastLoadIsGivenBack) {
    theme::Load();
    theme::Release();
    theme::Release();  // nothing held: nothing happens
    EXPECT_EQ(1, harness::Platform().uxthemeFrees);
    // Cleared so that the final check sees only calls made after the library was given back.
    harness::Platform().themeCalls.clear();
    EXPECT_FALSE(theme::IsThemeActive());
    EXPECT_EQ(nullptr, theme::OpenThemeData(nullptr, L"Toolbar"));
    EXPECT_TRUE(harness::Platform().themeCalls.empty());
}

TEST_F(ThemeBinding, AFailedLoadWhileAnotherIsHeldKeepsTheLibraryUsable) {
    theme::Load();
    harness::Platform().uxthemeAbsent = true;
    // A failed Load still gets its own Release below. Two Load calls with one real load must end
    // in one free, and that free must wait for the second Release.
    theme::Load();  // fails
    harness::Platform().uxthemeAbsent = false;
    harness::Platform().forcedThemeActive = 1;
    EXPECT_TRUE(theme::IsThemeActive());
    // Whichever instance goes first, the one whose load succeeded still draws themed.
    theme::Release();
    EXPECT_EQ(0, harness::Platform().uxthemeFrees);
    EXPECT_TRUE(theme::IsThemeActive());
    theme::Release();
    EXPECT_EQ(1, harness::Platform().uxthemeFrees);
}

// The second construction replaces the first handle although its own load failed, which works
// because the first load is still held. That gives one close at the replacement and one at the
// last destruction, against a single load and free.
TEST_F(ThemeBinding, HandleOpenedAfterAFailedLoadIsClosedWhileTheLibraryIsHeld) {
    if (VisualStylesOffInThisPrefix()) GTEST_SKIP() << "visual styles are off here";
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();  // a first button
    harness::Platform().uxthemeAbsent = true;
    toolbar.InstanceConstructed();  // a second one, whose load fails, opens the class handle
    harness::Platform().uxthemeAbsent = false;
    ASSERT_NE(nullptr, toolbar.Handle());
    toolbar.InstanceDestroyed();  // the first button goes
    EXPECT_EQ(0, harness::Platform().uxthemeFrees);
    toolbar.InstanceDestroyed();  // the second closes the handle, then the library goes
    EXPECT_EQ(2, Calls("CloseThemeData"));
    EXPECT_EQ(1, harness::Platform().uxthemeFrees);
}

namespace {

std::string RealSystemDirectory() {
    char directory[MAX_PATH] = {0};
    UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    // GetSystemDirectoryA returns 0 on failure and the size it needs when the buffer is too small;
    // both end as an empty string here.
    return std::string(directory, length < MAX_PATH ? length : 0);
}

}  // namespace

// The library is asked for by its full path in the system directory, never by bare name
// (which would search the program's folder first); without a usable system directory it
// is missing.
TEST_F(ThemeBinding, LibraryIsLoadedByItsPathInTheSystemDirectory) {
    const std::string system = RealSystemDirectory();
    ASSERT_FALSE(system.empty());
    struct Case {
        const char* name;
        bool fails;
        std::string directory;  // empty: the real one
        std::vector<std::string> names;
    } cases[] = {
        {"the system directory", false, "", {system + "\\uxtheme.dll"}},
        {"a root directory ends in its separator", false, "Q:\\", {"Q:\\uxtheme.dll"}},
        {"the longest directory that fits", false, "Q:\\" + std::string(MAX_PATH - 16, 'd'),
         {"Q:\\" + std::string(MAX_PATH - 16, 'd') + "\\uxtheme.dll"}},
        {"a path one longer does not fit", false, "Q:\\" + std::string(MAX_PATH - 15, 'd'), {}},
        {"a directory longer than the buffer", false, "Q:\\" + std::string(MAX_PATH + 10, 'd'), {}},
        {"no system directory", true, "", {}},
    };
    for (const Case& c : cases) {
        // Every case starts from zero counts and names. TearDown then sees only the last case's
        // counts, which is why held loads are checked inside the loop.
        harness::ResetPlatform();
        harness::Platform().systemDirectoryFails = c.fails;
        harness::Platform().systemDirectory = c.directory;
        theme::ClassTheme toolbar(L"Toolbar");
        toolbar.InstanceConstructed();
        EXPECT_EQ(c.names, harness::Platform().libraryNames) << c.name;
        const bool loaded = harness::Platform().uxthemeLoads == 1;
        // Only the real directory holds the library. The "Q:" cases that fit do ask for their
        // path, but that load fails.
        EXPECT_EQ(c.directory.empty() && !c.fails, loaded) << c.name;
        if (!loaded) {
            EXPECT_FALSE(theme::IsThemeActive()) << c.name << ": as without the library";
            EXPECT_EQ(nullptr, toolbar.Handle()) << c.name;
        }
        toolbar.InstanceDestroyed();
        EXPECT_EQ(0, theme::HeldLoads()) << c.name;
    }
}

// Process states of their own (separate CTest entries).
TEST(ThemeState, VisualStylesOff) {
    // Nothing is forced here: the surroundings of the process must have the styles off. As a plain
    // TEST it also runs without the hooks that the fixture would leave in place.
    harness::ResetPlatform();
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    EXPECT_FALSE(theme::IsThemeActive());
    EXPECT_EQ(nullptr, toolbar.Handle());
    toolbar.InstanceDestroyed();
    EXPECT_EQ(0, theme::HeldLoads());
}

TEST(ThemeState, LibraryAbsent) {
    harness::ResetPlatform();
    theme::ClassTheme toolbar(L"Toolbar");
    toolbar.InstanceConstructed();
    EXPECT_EQ(nullptr, toolbar.Handle());
    // Checked while the instance still exists: a failed load is not held even before the
    // destruction.
    EXPECT_EQ(0, theme::HeldLoads()) << "LoadLibraryA(\"uxtheme.dll\") failed";
    toolbar.InstanceDestroyed();
}

}  // namespace
