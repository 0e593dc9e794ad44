// A "uxtheme.dll" planted beside the program, with the loader told to prefer a native copy
// (WINEDLLOVERRIDES=uxtheme=n,b): the plugin's themed classes load the system's library by
// its full path, so the plugin never makes the planted one run, and the controls still
// draw themed. Wine's display driver asks for the library by its bare name itself when the
// first window is made (and drops the plant, which lacks its hooks), so the runs are
// counted from the point the plugin is loaded. The control case, in a process of its own,
// shows that the plant does run when the library is asked for by its bare name.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/platform_hooks.h"

namespace {

// How often the planted library has run in this process.
int PlantRuns() {
    char value[12] = {0};
    GetEnvironmentVariableA("CLASSIC_PLANTED_UXTHEME_RUNS", value, sizeof value);
    return atoi(value);
}

std::string Beside(const char* name) {
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string dir(exe);
    return dir.substr(0, dir.find_last_of("\\/") + 1) + name;
}

int Draws() {
    int n = 0;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls) n += call.function == "DrawThemeBackground";
    return n;
}

}  // namespace

TEST(PlantedLibrary, NeverRunsAndThemedControlsDrawThemed) {
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(Beside("uxtheme.dll").c_str()))
        << "the planted library lies beside the program";
    int runsBefore = 0;
    {
        harness::EmulatedHost host;
        runsBefore = PlantRuns();
        for (const char* className : {"BevelButton", "LittleArrows", "UpDownArrows"}) {
            harness::Platform().themeCalls.clear();
            harness::PlacedControl& c = host.Place(className, {20, 30, 43, 73});
            if (std::string(className) == "BevelButton") c.SetInteger("Bevel", 4);  // the toolbar look
            c.Redraw();
            EXPECT_GT(Draws(), 0) << className << " draws themed";
        }
        HMODULE library = GetModuleHandleA("uxtheme.dll");
        ASSERT_NE(nullptr, library);
        char path[MAX_PATH] = {0};
        GetModuleFileNameA(library, path, MAX_PATH);
        char system[MAX_PATH] = {0};
        GetSystemDirectoryA(system, MAX_PATH);
        EXPECT_EQ(0, lstrcmpiA((std::string(system) + "\\uxtheme.dll").c_str(), path)) << path;
    }
    EXPECT_EQ(runsBefore, PlantRuns()) << "the plugin made the planted library run";
}

TEST(PlantedLibrary, RunsWhenAskedForByItsBareName) {
    const int runsBefore = PlantRuns();
    HMODULE planted = LoadLibraryA("uxtheme.dll");
    EXPECT_EQ(runsBefore + 1, PlantRuns()) << "without the plant taking effect the case above proves nothing";
    if (planted) FreeLibrary(planted);
}
