// The trace channel: silent and nearly free while CLASSIC_CONTROLS_TRACE is not set; with
// it, what a control did goes to the debug output, one line each. The process-state entry
// support_tests_trace runs the TraceOn cases with the variable set.
#include <gtest/gtest.h>

#include <windows.h>

#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/platform_hooks.h"
#include "support/trace.h"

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

// The trace's own formatter against the system's (wvsprintfA, which the plugin used to
// import): the same text for every conversion the trace points use and the few beside them.
struct Formatted {
    std::string own;
    std::string system;
};

Formatted BothFormat(const char* format, ...) {
    char own[1100];
    char system[1100];
    va_list arguments;
    va_start(arguments, format);
    support::FormatTrace(own, sizeof(own), format, arguments);
    va_end(arguments);
    va_start(arguments, format);
    wvsprintfA(system, format, arguments);
    va_end(arguments);
    return {own, system};
}

#define EXPECT_AS_WSPRINTF(...)                          \
    do {                                                 \
        const Formatted f = BothFormat(__VA_ARGS__);     \
        EXPECT_EQ(f.system, f.own) << #__VA_ARGS__;      \
    } while (0)

TEST(TraceFormat, WritesWhatTheSystemFormatterWrites) {
    int local = 0;
    EXPECT_AS_WSPRINTF("no conversion at all");
    EXPECT_AS_WSPRINTF("%d %d %d %d %d", 0, 7, -1, INT_MAX, INT_MIN);
    EXPECT_AS_WSPRINTF("%u %u", 0u, UINT_MAX);
    EXPECT_AS_WSPRINTF("%x %X %x", 0xBEEFu, 0xBEEFu, 0u);
    EXPECT_AS_WSPRINTF("%p %p %p", static_cast<void*>(nullptr), reinterpret_cast<void*>(0x1A2B), static_cast<void*>(&local));
    EXPECT_AS_WSPRINTF("[%s] [%s]", "a text", "");
    EXPECT_AS_WSPRINTF("%c%c", 'Z', 'a');
    EXPECT_AS_WSPRINTF("100%% sure");
    EXPECT_AS_WSPRINTF("%p fires %s at %d,%d%s", reinterpret_cast<void*>(0x00C0FFEE), "MouseUp(X As Integer, Y As Integer)",
                       -3, 12, " (no handler)");
}

// A null text reads "(null)" (the system's formatter faults on it in some versions, so it
// is no oracle here); a '%' at the very end is dropped.
TEST(TraceFormat, NullTextAndATrailingPercent) {
    char out[32];
    va_list none{};
    EXPECT_EQ(3, support::FormatTrace(out, sizeof(out), "100%", none));
    EXPECT_STREQ("100", out);
    auto format = [&](const char* f, ...) {
        va_list arguments;
        va_start(arguments, f);
        support::FormatTrace(out, sizeof(out), f, arguments);
        va_end(arguments);
        return std::string(out);
    };
    EXPECT_EQ("<(null)>", format("<%s>", static_cast<const char*>(nullptr)));
}

// However long the result, nothing is written past the capacity: the result is cut to
// capacity - 1 characters and terminated, and the bytes after the buffer stay as they were.
TEST(TraceFormat, NeverWritesPastItsCapacity) {
    const std::string longText(5000, 'x');
    auto format = [](char* out, int capacity, const char* f, ...) {
        va_list arguments;
        va_start(arguments, f);
        const int written = support::FormatTrace(out, capacity, f, arguments);
        va_end(arguments);
        return written;
    };
    const std::string full = "id=-12345 " + longText;
    for (int capacity : {1, 2, 5, 11, 12, 1025, 6000}) {
        std::vector<char> buffer(capacity + 16, '#');
        const int written = format(buffer.data(), capacity, "id=%d %s", -12345, longText.c_str());
        const size_t expected = std::min(full.size(), static_cast<size_t>(capacity - 1));
        EXPECT_EQ(static_cast<int>(expected), written) << capacity;
        EXPECT_EQ(full.substr(0, expected), std::string(buffer.data())) << capacity;
        for (size_t i = capacity; i < buffer.size(); ++i) ASSERT_EQ('#', buffer[i]) << "written past capacity " << capacity;
    }
    char untouched = '#';
    EXPECT_EQ(0, format(&untouched, 0, "%s", "anything"));
    EXPECT_EQ('#', untouched) << "a capacity of 0 writes nothing, not even the terminator";
}

}  // namespace
