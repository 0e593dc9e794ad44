// The call recorder and its replay: the log holds a module's calls in order with their
// arguments as they were, and replaying it draws exactly what the module drew.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/bare_host.h"
#include "harness/call_recorder.h"
#include "harness/call_replay.h"
#include "harness/surface.h"

namespace {

// Logs GDI calls made between a recorder's Start and Stop, replays the log onto other surfaces and
// compares pixels. The first two tests watch this executable's own calls, the third the plugin's
// inside a bare host. The log is used after the calls' arguments have changed or gone, so it must
// hold copies of what they pointed to. Surfaces begin filled with this one colour, and a pixel of
// another colour counts as drawn.
const COLORREF kBackground = RGB(0x12, 0x34, 0x56);

int Differences(const harness::Surface& a, const harness::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

int Drawn(const harness::Surface& s) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) != kBackground;
    return n;
}

// Copies the value's memory as it stands. An array binds by reference and keeps its size, so L"Ab"
// gives three two-byte units, six bytes, with the closing NUL.
template <typename T>
std::vector<uint8_t> BytesOf(const T& value) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
    return std::vector<uint8_t>(p, p + sizeof(value));
}

// This test executable is the module watched: its calls go through its own import table.
TEST(CallRecorder, TakesDownAModulesCallsInOrderWithTheirArgumentsAndNamesTheOnesItCannot) {
    harness::Surface drawn(40, 30, kBackground);
    harness::CallLog log;
    const RECT box = {5, 5, 25, 25};
    const POINT triangle[] = {{30, 2}, {38, 2}, {34, 10}};
    {
        harness::CallRecorder recorder(GetModuleHandleA(nullptr));
        recorder.Start();
        HDC dc = drawn.Dc();
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 10, 10));
        HGDIOBJ previous = SelectObject(dc, pen);
        MoveToEx(dc, 2, 2, nullptr);
        LineTo(dc, 30, 20);
        Polygon(dc, triangle, 3);
        SelectObject(dc, previous);
        DeleteObject(pen);
        RECT r = box;
        // Changes r from {5, 5, 25, 25} to {7, 8, 23, 22} while box keeps the first value, so the
        // log can be checked for both states of one variable.
        InflateRect(&r, -2, -3);
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        wchar_t text[8] = {0};
        MultiByteToWideChar(CP_ACP, 0, "Ab", -1, text, 8);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text, -1, &r, DT_SINGLELINE);
        SetMapMode(dc, MM_TEXT);  // no hook for it
        log = recorder.Stop();
    }
    // Outside Start and Stop nothing is taken down.
    LineTo(drawn.Dc(), 0, 0);
    drawn.Fill(kBackground);

    // GetStockObject is evaluated as an argument and so comes before FillRect. InflateRect draws
    // nothing but is logged, since it changes what FillRect reads.
    const std::vector<std::string> expected = {
        "CreatePen", "SelectObject", "MoveToEx",           "LineTo",    "Polygon",   "SelectObject",
        "DeleteObject", "InflateRect", "GetStockObject",   "FillRect",  "MultiByteToWideChar",
        "SetBkMode",    "DrawTextW"};
    ASSERT_EQ(expected, log.Functions());
    EXPECT_EQ(std::vector<std::string>{"SetMapMode"}, log.unrecorded);

    EXPECT_EQ(harness::ArgumentKind::Handle, log.calls[1].arguments[1].kind);
    EXPECT_EQ(log.calls[0].result, log.calls[1].arguments[1].word) << "SelectObject of the pen made";
    EXPECT_TRUE(log.calls[0].resultIsHandle);
    EXPECT_EQ(harness::ArgumentKind::Null, log.calls[2].arguments[3].kind);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(triangle),
                                   reinterpret_cast<const uint8_t*>(triangle) + sizeof(triangle)),
              log.calls[4].arguments[1].bytes);
    EXPECT_EQ(BytesOf(box), log.calls[7].arguments[0].bytes) << "InflateRect is given the rectangle as it was";
    const RECT inflated = {7, 8, 23, 22};
    EXPECT_EQ(BytesOf(inflated), log.calls[9].arguments[1].bytes) << "FillRect sees it changed";
    EXPECT_EQ(std::vector<uint8_t>({'A', 'b', 0}), log.calls[10].arguments[2].bytes);
    const wchar_t ab[] = L"Ab";
    // The buffer has room for eight units, but with a count of -1 only "Ab" and its NUL are kept.
    EXPECT_EQ(BytesOf(ab), log.calls[12].arguments[1].bytes);
    EXPECT_EQ(static_cast<uint32_t>(-1), log.calls[12].arguments[2].word);
}

TEST(CallReplay, DrawsWhatTheRecordedCallsDrewEveryTimeOntoAnyDeviceContext) {
    harness::Surface drawn(40, 30, kBackground);
    harness::CallLog log;
    {
        harness::CallRecorder recorder(GetModuleHandleA(nullptr));
        recorder.Start();
        HDC dc = drawn.Dc();
        HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
        RECT r = {2, 2, 30, 20};
        // BF_ADJUST takes the two-pixel sunken edge off r, leaving {4, 4, 28, 18} for FillRect. A
        // replay that filled the starting rectangle would paint over the edge.
        DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);  // changes r in place
        FillRect(dc, &r, brush);
        HRGN clip = CreateRectRgn(0, 0, 20, 30);
        // The line at y 25 is cut at x 20 by this region; a replay that lost the clip would also
        // draw the 20 pixels from 20 to 39.
        SelectClipRgn(dc, clip);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(250, 250, 0));
        HGDIOBJ previous = SelectObject(dc, pen);
        MoveToEx(dc, 0, 25, nullptr);
        LineTo(dc, 40, 25);
        SelectObject(dc, previous);
        SelectClipRgn(dc, nullptr);
        DeleteObject(pen);
        DeleteObject(clip);
        DeleteObject(brush);
        log = recorder.Stop();
    }
    ASSERT_TRUE(log.unrecorded.empty());
    // Two blank surfaces would also show no differences, so there must be a drawing to compare.
    ASSERT_GT(Drawn(drawn), 0);
    harness::CallReplay replay(log, drawn.Dc());
    EXPECT_EQ(log.calls.size(), replay.Calls());
    harness::Surface other(40, 30, kBackground);
    // The log makes and deletes its own brush, region and pen, so a later run cannot lean on
    // handles from an earlier one. Each run draws on a fresh surface and on one used again.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        harness::Surface replayed(40, 30, kBackground);
        replay.Run(replayed.Dc());
        EXPECT_EQ(0, Differences(drawn, replayed));
        other.Fill(kBackground);
        replay.Run(other.Dc());
        EXPECT_EQ(0, Differences(drawn, other));
        // The replay gives back what it made and leaves no selection behind.
        EXPECT_EQ(other.OriginalPen(), GetCurrentObject(other.Dc(), OBJ_PEN));
    }
    // Its dispatch alone draws nothing.
    harness::Surface untouched(40, 30, kBackground);
    replay.RunDispatchOnly(untouched.Dc());
    EXPECT_EQ(0, Drawn(untouched));
}

// One row of the table. The label tells apart rows that share a class, and bounds run top, left,
// bottom, right, so {0, 0, 22, 60} is 60 wide and 22 high.
struct Drawing {
    const char* label;
    const char* className;
    HostRect bounds;
    int bevel;  // BevelButton only
};

// Every class, and the bevel button in its ring and toolbar looks: the calls the plugin
// makes for one drawing, replayed, draw the plugin's pixels, and a second drawing makes
// the same calls.
TEST(CallReplay, OfThePluginsDrawingOfEveryClassDrawsThePluginsPixels) {
    const Drawing drawings[] = {
        {"BevelButton", "BevelButton", {0, 0, 22, 60}, 0},
        {"BevelButton toolbar", "BevelButton", {0, 0, 22, 60}, 4},
        {"ChasingArrows", "ChasingArrows", {0, 0, 16, 16}, 0},
        {"ProgressWheel", "ProgressWheel", {0, 0, 16, 16}, 0},
        {"LittleArrows", "LittleArrows", {0, 0, 23, 13}, 0},
        {"UpDownArrows", "UpDownArrows", {0, 0, 23, 13}, 0},
        {"Placard", "Placard", {0, 0, 64, 64}, 0},
        {"Separator", "Separator", {0, 0, 4, 64}, 0},
        {"PopupArrow", "PopupArrow", {0, 0, 10, 10}, 0},
        {"DisclosureTriangle", "DisclosureTriangle", {0, 0, 18, 18}, 0},
        {"ImageWell", "ImageWell", {0, 0, 32, 32}, 0},
    };
    // Declared before the host because the host's callback fills it in with the plugin's module.
    // Locals are destroyed in reverse order, which would leave the recorder alive after the host,
    // hence the reset at the end.
    std::unique_ptr<harness::CallRecorder> recorder;
    harness::BareHost host([&recorder](HMODULE plugin) { recorder.reset(new harness::CallRecorder(plugin)); });
    ASSERT_EQ("", host.Problem());
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.label);
        harness::BareControl& c = host.Place(d.className, d.bounds);
        if (c.Has("Caption")) {
            HostString caption = host.NewString("&Button");
            c.SetString("Caption", caption);
            host.Release(caption);
        }
        if (d.bevel) c.SetInteger("Bevel", d.bevel);
        const int w = d.bounds.right - d.bounds.left, h = d.bounds.bottom - d.bounds.top;
        harness::BareGraphics* g = host.NewGraphics(w, h, kBackground);
        // A first drawing outside the recording, wiped by the Fill below, so that work done only
        // on first use stays out of the log and the pixels come from the recorded drawing alone.
        c.OffscreenRedraw(g);
        g->surface->Fill(kBackground);
        recorder->Start();
        c.OffscreenRedraw(g);
        const harness::CallLog log = recorder->Stop();
        // front() is evaluated only if the check fails, and then the list has an entry.
        EXPECT_TRUE(log.unrecorded.empty()) << log.unrecorded.front();
        EXPECT_GT(Drawn(*g->surface), 0);

        harness::CallReplay replay(log, g->Dc());
        harness::Surface replayed(w, h, kBackground);
        replay.Run(replayed.Dc());
        EXPECT_EQ(0, Differences(*g->surface, replayed));

        recorder->Start();
        c.OffscreenRedraw(g);
        // Compared by function names alone, as handle values may differ from one drawing to the
        // next.
        EXPECT_EQ(log.Functions(), recorder->Stop().Functions());
        host.ReleaseGraphics(g);
        host.Remove(c);
    }
    recorder.reset();  // while the plugin is still loaded
}

}  // namespace
