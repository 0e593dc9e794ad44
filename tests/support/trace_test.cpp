// The trace channel: silent and nearly free while CLASSIC_CONTROLS_TRACE is not set; with
// it, what a control did goes to the debug output, one line each. The process-state entry
// support_tests_trace runs the TraceOn cases with the variable set.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/platform_hooks.h"

namespace {

// Only the exact text "1" counts; an unset variable or any other value selects the TraceOff case.
bool TraceRequested() {
    const char* value = getenv("CLASSIC_CONTROLS_TRACE");
    return value && std::string(value) == "1";
}

// Events of both kinds, a drawing and a drawing without graphics.
void Exercise(harness::EmulatedHost& host) {
    // Bounds are top, left, bottom, right, while the mouse calls take x first. The point (25, 17)
    // is therefore 25 - 20 = 5 across and 17 - 10 = 7 down, the "5,7" expected in the trace.
    harness::PlacedControl& arrow = host.Place("PopupArrow", {10, 20, 30, 40});
    arrow.Redraw();
    arrow.MouseDown(25, 17);
    arrow.MouseUp(25, 17);
    harness::PlacedControl& triangle = host.Place("DisclosureTriangle", {50, 20, 68, 38});
    triangle.SetBoolean("Value", true);
    // Refusing the device context for this one redraw is what brings out the "draws nothing" line;
    // the hook is cleared afterwards so that the host works normally again.
    host.failEntry = [](const char* entry) { return std::string(entry) == "QORAGraphicsDC"; };
    triangle.Redraw();
    host.failEntry = nullptr;
}

// Compares the whole line, prefix and newline included, unlike the tail match used in TraceOn.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

TEST(TraceOff, NothingIsWrittenAndTheSettingIsReadAtMostOnce) {
    if (TraceRequested()) GTEST_SKIP() << "the trace is on in this process";
    harness::EmulatedHost host;
    Exercise(host);
    // The streamed front() is evaluated only if the expectation fails, when there is at least one
    // line.
    EXPECT_TRUE(harness::Platform().debugOutput.empty()) << harness::Platform().debugOutput.front();
    EXPECT_LE(harness::Platform().traceSettingReads, 1);
}

TEST(TraceOn, WhatTheControlsDidOneLineEach) {
    if (!TraceRequested()) GTEST_SKIP() << "runs in support_tests_trace, with CLASSIC_CONTROLS_TRACE=1";
    harness::EmulatedHost host;
    Exercise(host);
    const std::vector<std::string>& lines = harness::Platform().debugOutput;
    // With no lines at all, the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(0u, line.find("ClassicControls: ")) << line;
        EXPECT_EQ('\n', line.back()) << line;
    }
    // Matches only the end, leaving open what stands between the prefix and the event. The size
    // test must come first, as the unsigned subtraction would wrap for a line shorter than the
    // tail.
    auto ends = [&](const std::string& tail) {
        for (const std::string& line : lines)
            if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(ends(" fires MouseDown(X As Integer, Y As Integer) As Boolean at 5,7\n"));
    EXPECT_TRUE(ends(" handler answered 0\n"));
    EXPECT_TRUE(ends(" fires MouseUp(X As Integer, Y As Integer) at 5,7\n"));
    EXPECT_TRUE(ends(" fires Action\n"));
    EXPECT_TRUE(ends(" draws nothing: the host gave no device context\n"));
    EXPECT_FALSE(Contains(lines, "ClassicControls: \n"));
    EXPECT_LE(harness::Platform().traceSettingReads, 1) << "the setting is read once";
}

}  // namespace
