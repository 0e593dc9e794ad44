// Each class's redraw against two drawings of the same size: its floor, the exact system
// calls the plugin made for that drawing (recorded from a watched copy of the plugin in
// this run and replayed from a table), and the closest drawing the system itself offers.
// The timed copy of the plugin runs on the bare host, with its import table untouched.
// Every ratio comes from alternating rounds of one run; the plugin's registration is
// timed against registering as many window classes.
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/bare_host.h"
#include "harness/call_recorder.h"
#include "harness/call_replay.h"
#include "text/bench_clock.h"

namespace {

// Rounds for each timed pair and for the registration; the printed headings quote the same
// constant.
const int kRounds = 15;
const double kRoundSeconds = 0.01;  // about this long per contender and round
// Surfaces that get compared all start from this fill, so pixels neither drawing touches count as
// equal in Differences.
const COLORREF kBackground = RGB(0x12, 0x34, 0x56);

// In the bounds the third number is the bottom and the fourth the right edge: {0, 0, 4, 64} is 64
// wide and 4 high. setup may be empty and is tested before use; peer is called without a test, so
// each row needs one.
struct Row {
    const char* label;
    const char* className;
    HostRect bounds;
    std::function<void(harness::BareHost&, harness::BareControl&)> setup;
    const char* peerName;
    std::function<void(HDC, RECT)> peer;
};

// Kept global because a row's peer receives only a DC and a rectangle. main creates it before the
// rows are timed and destroys it at the end.
HWND g_upDown = nullptr;

// NewString hands over one reference and Release drops it again, so the text outlives this
// function only if the property's setter took a lock of its own.
void Caption(harness::BareHost& host, harness::BareControl& c) {
    if (!c.Has("Caption")) return;
    HostString s = host.NewString("&Button");
    c.SetString("Caption", s);
    host.Release(s);
}

// DT_VCENTER works only together with DT_SINGLELINE. The & is drawn as an underline below the B,
// and -1 lets DrawTextW find the end of the text.
void SystemButton(HDC dc, RECT r) {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    DrawTextW(dc, L"&Button", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// The toolbar button of the visual styles with the same caption (the system button when
// visual styles are off).
HTHEME g_toolbar = nullptr;
void SystemToolbarButton(HDC dc, RECT r) {
    if (!g_toolbar) return SystemButton(dc, r);
    DrawThemeBackground(g_toolbar, dc, TP_BUTTON, TS_NORMAL, &r, nullptr);
    DrawTextW(dc, L"&Button", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// WM_PRINTCLIENT makes the control paint itself into the given DC. The rectangle goes unused: the
// window was created 13 x 23, the size of both arrow rows.
void UpDown(HDC dc, RECT) { SendMessageA(g_upDown, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); }

// Repetitions for a round of about kRoundSeconds of the slower contender, and at least 60
// drawings however slow.
template <typename A, typename B>
int Repetitions(A a, B b) {
    // A short trial of one round sets the count. At 5 us for the slower side the quotient is about
    // 2000; at 0.5 us it is about 20000 and is cut to 5000; at 1 ms it is about 10 and is raised
    // to 60. A trial that reads zero time is taken as 1 us, which avoids a division by zero.
    const textbench::Result probe = textbench::SideBySide(1, 20, a, b);
    const double slower = probe.a > probe.b ? probe.a : probe.b;
    const int n = static_cast<int>(kRoundSeconds / (slower > 0 ? slower : 1e-6));
    return n < 60 ? 60 : n > 5000 ? 5000 : n;
}

// Both sides run the same number of repetitions, sized by the slower one, so a fast contender
// simply has shorter rounds. The callables are copied on the way; those passed by main capture by
// reference and keep drawing on the same surfaces.
template <typename A, typename B>
textbench::Result Pair(A a, B b) {
    return textbench::SideBySide(kRounds, Repetitions(a, b), a, b);
}

// Pixels of two surfaces of the same size that differ.
int Differences(const harness::Surface& a, const harness::Surface& b) {
    // The loops take their limits from a, so b must be at least as large. Each comparison adds 0
    // or 1.
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// The floor's calls in order, then its time by function (summed over many timed runs).
void PrintBreakdown(const harness::CallLog& log, harness::CallReplay& floor, HDC dc) {
    printf("   ");
    for (const std::string& f : log.Functions()) printf(" %s", f.c_str());
    printf("\n");
    // ticks[i] is matched with log.calls[i] below, so the replay must have been built from this
    // same log, in the same order.
    std::vector<int64_t> ticks;
    for (int i = 0; i < 2000; ++i) floor.RunTimed(dc, ticks);
    std::map<std::string, std::pair<int, int64_t>> byFunction;
    int64_t total = 0;
    for (size_t i = 0; i < ticks.size(); ++i) {
        byFunction[log.calls[i].function].first += 1;
        byFunction[log.calls[i].function].second += ticks[i];
        total += ticks[i];
    }
    // Time goes first in the pair so that the sort orders by it; sorting through reverse iterators
    // puts the largest share in front. Equal times fall back to the name.
    std::vector<std::pair<int64_t, std::string>> shares;
    for (const auto& entry : byFunction) shares.push_back({entry.second.second, entry.first});
    std::sort(shares.rbegin(), shares.rend());
    // A total of zero ticks is replaced by 1 in the division, which prints shares of 0.0% instead
    // of dividing by zero.
    printf("    time by function:");
    for (const auto& share : shares)
        printf(" %s x%d %.1f%%", share.second.c_str(), byFunction[share.second].first,
               100.0 * static_cast<double>(share.first) / static_cast<double>(total ? total : 1));
    printf("\n");
}

// The name must match exactly. main uses this to tell from the recorded calls whether the toolbar
// look really went through the visual styles.
bool Draws(const harness::CallLog& log, const char* function) {
    for (const harness::RecordedCall& call : log.calls)
        if (call.function == function) return true;
    return false;
}

}  // namespace

int main() {
    // Unbuffered output shows each row as soon as it is measured, and keeps the finished rows if a
    // later one stops the run.
    setvbuf(stdout, nullptr, _IONBF, 0);
    // The up-down class must be registered before CreateWindowExA can make a window of it.
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&init);
    // With visual styles off the handle stays null, and SystemToolbarButton then draws the plain
    // push button.
    if (IsThemeActive()) g_toolbar = OpenThemeData(nullptr, L"Toolbar");
    // Created without WS_VISIBLE: it never appears and paints only when UpDown asks it to.
    g_upDown = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_POPUP, 0, 0, 13, 23, nullptr, nullptr, nullptr, nullptr);

    // This host must come first. It loads the library itself; the watched host then finds it
    // loaded and takes a copy under another name, so the recorder's hooks stay out of the module
    // being timed.
    harness::BareHost timed;
    // Declared before the watched host because that host's constructor fills it through the
    // callback. Locals are destroyed in reverse order, which would unload the watched copy first;
    // hence the explicit reset at the end of main.
    std::unique_ptr<harness::CallRecorder> recorder;
    // The callback runs after the copy is loaded but before its entry point is called, so the
    // recorder exists before the plugin does any work.
    harness::BareHost watched([&recorder](HMODULE plugin) { recorder.reset(new harness::CallRecorder(plugin)); });
    for (const harness::BareHost* host : {&timed, &watched})
        if (!host->Problem().empty()) {
            printf("bare host: %s\n", host->Problem().c_str());
            return 1;
        }

    const Row rows[] = {
        {"BevelButton classic", "BevelButton", {0, 0, 22, 60}, Caption, "DrawFrameControl push + DrawTextW",
         SystemButton},
        {"BevelButton toolbar", "BevelButton", {0, 0, 22, 60},
         [](harness::BareHost& h, harness::BareControl& c) {
             Caption(h, c);
             c.SetInteger("Bevel", 4);
         },
         "DrawThemeBackground toolbar + DrawTextW", SystemToolbarButton},
        {"ChasingArrows", "ChasingArrows", {0, 0, 16, 16}, nullptr, "DrawFrameControl radio",
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO); }},
        {"ProgressWheel", "ProgressWheel", {0, 0, 16, 16}, nullptr, "DrawFrameControl radio",
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO); }},
        {"LittleArrows", "LittleArrows", {0, 0, 23, 13}, nullptr, "up-down control WM_PRINTCLIENT", UpDown},
        {"UpDownArrows", "UpDownArrows", {0, 0, 23, 13}, nullptr, "up-down control WM_PRINTCLIENT", UpDown},
        {"Placard", "Placard", {0, 0, 64, 64}, nullptr, "DrawEdge raised + FillRect",
         [](HDC dc, RECT r) {
             // BF_ADJUST shrinks r to the area inside the edge, so the fill that follows leaves
             // the edge visible.
             DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
             // GetSysColorBrush returns a brush owned by the system, so there is nothing to
             // delete.
             FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
         }},
        {"Separator", "Separator", {0, 0, 4, 64}, nullptr, "DrawEdge etched top",
         [](HDC dc, RECT r) { DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); }},
        {"PopupArrow", "PopupArrow", {0, 0, 10, 10},
         [](harness::BareHost&, harness::BareControl& c) { c.SetInteger("Facing", 3); },
         "DrawFrameControl menu arrow", [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_MENU, DFCS_MENUARROW); }},
        {"DisclosureTriangle", "DisclosureTriangle", {0, 0, 18, 18}, nullptr, "DrawFrameControl scroll right",
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLRIGHT); }},
        {"ImageWell", "ImageWell", {0, 0, 32, 32}, nullptr, "DrawEdge sunken + FillRect",
         [](HDC dc, RECT r) {
             DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
             FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
         }},
    };

    printf("Redraw of one control, best of %d alternating rounds per pair. floor: the system calls the plugin\n"
           "made for this drawing, replayed; system: the system's closest drawing of the same size.\n"
           "Ratios are time over time; goal for ours / floor: at most 1.03. replay: what the floor's replay\n"
           "itself costs (its calls made to functions that return at once), included in the floor;\n"
           "calls: the floor less that, the system calls alone.\n\n",
           kRounds);
    if (!getenv("CLASSIC_BENCH_CALLS"))
        printf("(CLASSIC_BENCH_CALLS=1 lists each floor's calls; CLASSIC_BENCH_ONLY=<class> times that class alone.)\n\n");
    printf("%-20s %5s %9s %9s %9s %11s %11s %13s %10s %11s  %s\n", "class", "calls", "ours us", "floor us",
           "system us", "ours/floor", "ours/system", "floor/system", "replay us", "ours/calls", "system drawing");
    // The comparison is with className, not the label, so BevelButton selects both of its rows. A
    // name that matches nothing leaves the table empty, and the registration is still timed.
    const char* only = getenv("CLASSIC_BENCH_ONLY");  // a class name: that class's rows alone
    for (const Row& row : rows) {
        if (only && std::string(only) != row.className) continue;
        // The same class is placed in both hosts and set up alike, so what is recorded from the
        // twin also describes the drawing of the timed control.
        harness::BareControl& ours = timed.Place(row.className, row.bounds);
        harness::BareControl& twin = watched.Place(row.className, row.bounds);
        if (row.setup) {
            row.setup(timed, ours);
            row.setup(watched, twin);
        }
        const int w = row.bounds.right - row.bounds.left, h = row.bounds.bottom - row.bounds.top;
        harness::BareGraphics* oursG = timed.NewGraphics(w, h, kBackground);
        harness::BareGraphics* twinG = watched.NewGraphics(w, h, kBackground);
        // Three drawings first, so that calls made only while the control draws for the first time
        // stay out of the log.
        for (int i = 0; i < 3; ++i) twin.OffscreenRedraw(twinG);
        // The recorded drawing must start from the plain background, as the floor's surfaces do.
        twinG->surface->Fill(kBackground);
        recorder->Start();
        twin.OffscreenRedraw(twinG);
        const harness::CallLog log = recorder->Stop();
        // The calls were recorded on twinG's DC, while Run takes the DC to draw on; one replay
        // therefore serves both the pixel check and the timing.
        harness::CallReplay floor(log, twinG->Dc());

        // The floor must draw what the plugin draws.
        harness::Surface oursPixels(w, h, kBackground), floorPixels(w, h, kBackground);
        harness::BareGraphics* check = timed.NewGraphics(w, h, kBackground);
        // Warmed up and refilled exactly as the twin was, so both drawings are compared in the
        // same state.
        for (int i = 0; i < 3; ++i) ours.OffscreenRedraw(check);
        check->surface->Fill(kBackground);
        ours.OffscreenRedraw(check);
        // The pixels are copied out because check owns its surface, which goes away with
        // ReleaseGraphics.
        oursPixels.CopyFrom(*check->surface, 0, 0, w, h, 0, 0);
        timed.ReleaseGraphics(check);
        floor.Run(floorPixels.Dc());

        // Timing uses surfaces of its own, so the thousands of repeated drawings leave the two
        // compared surfaces as they were.
        harness::Surface floorG(w, h, kBackground), peerG(w, h, kBackground);
        HDC floorDc = floorG.Dc(), peerDc = peerG.Dc();
        // In the default opaque mode DrawTextW would also paint a box of background colour behind
        // the caption.
        SetBkMode(peerDc, TRANSPARENT);
        const RECT r = {row.bounds.left, row.bounds.top, row.bounds.right, row.bounds.bottom};
        auto drawOurs = [&] { ours.OffscreenRedraw(oursG); };
        auto drawFloor = [&] { floor.Run(floorDc); };
        auto drawPeer = [&] { row.peer(peerDc, r); };
        // Each ratio comes from its own pair, so ours is timed twice. The three ratios need not
        // multiply out exactly, and the table shows ours from this first pair.
        const textbench::Result oursFloor = Pair(drawOurs, drawFloor);
        const textbench::Result oursPeer = Pair(drawOurs, drawPeer);
        const textbench::Result floorPeer = Pair(drawFloor, drawPeer);
        // What the replay itself adds to the floor.
        const textbench::Result dispatch = Pair([&] { floor.RunDispatchOnly(floorDc); }, [] {});

        std::string label = row.label;
        if (std::string(row.label) == "BevelButton toolbar" && !Draws(log, "DrawThemeBackground"))
            label += " (no visual styles)";
        // Seconds become microseconds. With ours at 10.3 us, the floor at 10.0 and the replay at
        // 0.5, ours/floor is 1.030 and ours/calls is 10.3 / 9.5 = 1.084.
        printf("%-20s %5u %9.2f %9.2f %9.2f %11.3f %11.2f %13.2f %10.2f %11.3f  %s\n", label.c_str(),
               static_cast<unsigned>(floor.Calls()), oursFloor.a * 1e6, oursFloor.b * 1e6, oursPeer.b * 1e6,
               oursFloor.a / oursFloor.b, oursPeer.a / oursPeer.b, floorPeer.a / floorPeer.b, dispatch.a * 1e6,
               oursFloor.a / (oursFloor.b - dispatch.a), row.peerName);
        if (const int differ = Differences(oursPixels, floorPixels))
            printf("    the floor's drawing differs from the plugin's in %d of %d pixels\n", differ, w * h);
        // Done after all pairs of the row are timed, so its 2000 extra replays cannot disturb
        // them.
        if (getenv("CLASSIC_BENCH_CALLS")) PrintBreakdown(log, floor, floorDc);
        for (const std::string& f : log.unrecorded) printf("    not in the floor: %s (no recorder hook)\n", f.c_str());

        timed.ReleaseGraphics(oursG);
        watched.ReleaseGraphics(twinG);
        timed.Remove(ours);
        watched.Remove(twin);
    }

    // Registration: entering the plugin (version, ten definitions) against registering as
    // many window classes.
    printf("\nRegistration (best of %d rounds):\n", kRounds);
    typedef void(QORA_CALL * PluginMain)(HostResolver);
    // Entering the plugin again adds no classes to the host: RegisterControl passes a definition
    // on only while a BareHost is being constructed. What is timed is the plugin's own work plus
    // its calls into the host.
    auto pluginMain = reinterpret_cast<PluginMain>(GetProcAddress(timed.Plugin(), "QORAPluginMain"));
    int serial = 0;
    const textbench::Result registration = textbench::SideBySide(
        kRounds, 20, [pluginMain] { pluginMain(harness::BareHost::Resolver()); },
        [&serial] {
            char name[10][32];
            for (int i = 0; i < 10; ++i) {
                // The serial number gives every repetition ten new names, so no registration meets
                // a name used before.
                snprintf(name[i], sizeof(name[i]), "BenchClass%d_%d", serial, i);
                WNDCLASSA wc = {};
                wc.lpfnWndProc = DefWindowProcA;
                wc.lpszClassName = name[i];
                RegisterClassA(&wc);
            }
            // The classes were registered with a null instance, so they are removed with the same
            // one. Removal is part of the measured time.
            for (int i = 0; i < 10; ++i) UnregisterClassA(name[i], nullptr);
            ++serial;
        });
    printf("%-20s %9.2f us   %-34s %9.2f us   ratio %7.4f\n", "QORAPluginMain", registration.a * 1e6,
           "ten RegisterClass + Unregister", registration.b * 1e6, registration.a / registration.b);
    if (g_upDown) DestroyWindow(g_upDown);
    if (g_toolbar) CloseThemeData(g_toolbar);
    recorder.reset();  // while the watched copy is still loaded
    return 0;
}
