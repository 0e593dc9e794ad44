// Each class's redraw against the closest drawing the system itself offers for the same
// size, and the plugin's registration against registering as many window classes; both
// sides timed in alternating rounds of one run.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include <functional>
#include <string>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "text/bench_clock.h"

namespace {

struct Row {
    const char* className;
    const char* peerName;
    HostRect bounds;
    std::function<void(harness::EmulatedHost&, harness::PlacedControl&)> setup;
    std::function<void(HDC, RECT)> peer;
};

void SetIfPresent(harness::PlacedControl& c, const char* name, int32_t value) {
    for (uint32_t i = 0; i < c.Definition().propertyCount; ++i)
        if (std::string(c.Definition().properties[i].name) == name) c.SetInteger(name, value);
}

HWND g_upDown = nullptr;

void PrintRow(const char* ours, const char* peer, const textbench::Result& r) {
    printf("%-20s %9.2f us   %-34s %9.2f us   ratio %5.2f\n", ours, r.a * 1e6, peer, r.b * 1e6, r.a / r.b);
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&init);
    harness::EmulatedHost host;
    harness::Platform().menuScripted = true;
    g_upDown = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_POPUP, 0, 0, 13, 23, nullptr, nullptr, nullptr, nullptr);

    const Row rows[] = {
        {"BevelButton", "DrawFrameControl push + DrawTextW", {0, 0, 22, 60},
         [](harness::EmulatedHost& h, harness::PlacedControl& c) {
             for (uint32_t i = 0; i < c.Definition().propertyCount; ++i)
                 if (std::string(c.Definition().properties[i].name) == "Caption") {
                     HostString s = h.NewString("&Button");
                     c.SetString("Caption", s);
                     h.Release(s);
                 }
         },
         [](HDC dc, RECT r) {
             DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
             DrawTextW(dc, L"&Button", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
         }},
        {"ChasingArrows", "DrawFrameControl radio", {0, 0, 16, 16}, nullptr,
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO); }},
        {"ProgressWheel", "DrawFrameControl radio", {0, 0, 16, 16}, nullptr,
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO); }},
        {"LittleArrows", "up-down control WM_PRINTCLIENT", {0, 0, 23, 13}, nullptr,
         [](HDC dc, RECT) { SendMessageA(g_upDown, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); }},
        {"UpDownArrows", "up-down control WM_PRINTCLIENT", {0, 0, 23, 13}, nullptr,
         [](HDC dc, RECT) { SendMessageA(g_upDown, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); }},
        {"Placard", "DrawEdge raised + FillRect", {0, 0, 64, 64}, nullptr,
         [](HDC dc, RECT r) {
             DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
             FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
         }},
        {"Separator", "DrawEdge etched top", {0, 0, 4, 64}, nullptr,
         [](HDC dc, RECT r) { DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); }},
        {"PopupArrow", "DrawFrameControl menu arrow", {0, 0, 10, 10},
         [](harness::EmulatedHost&, harness::PlacedControl& c) { SetIfPresent(c, "Facing", 3); },
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_MENU, DFCS_MENUARROW); }},
        {"DisclosureTriangle", "DrawFrameControl scroll right", {0, 0, 18, 18}, nullptr,
         [](HDC dc, RECT r) { DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLRIGHT); }},
        {"ImageWell", "DrawEdge sunken + FillRect", {0, 0, 32, 32}, nullptr,
         [](HDC dc, RECT r) {
             DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
             FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
         }},
    };

    printf("Redraw of one control against the system's closest drawing of the same size (best of 15 rounds):\n");
    for (const Row& row : rows) {
        harness::PlacedControl& c = host.Place(row.className, row.bounds);
        if (row.setup) row.setup(host, c);
        harness::GraphicsObject* ours = host.NewOffscreenGraphics(80, 80, 0, 0);
        harness::GraphicsObject* theirs = host.NewOffscreenGraphics(80, 80, 0, 0);
        const RECT r = {row.bounds.left, row.bounds.top, row.bounds.right, row.bounds.bottom};
        const textbench::Result result =
            textbench::SideBySide(15, 2000, [&] { c.OffscreenRedraw(ours); }, [&] { row.peer(theirs->Dc(), r); });
        PrintRow(row.className, row.peerName, result);
        host.ReleaseObject(ours);
        host.ReleaseObject(theirs);
        host.Remove(c);
    }

    // Registration: entering the plugin (version, ten definitions) against registering as
    // many window classes. The emulated host takes each repeated registration as a new one.
    printf("\nRegistration (best of 15 rounds):\n");
    typedef void(QORA_CALL * PluginMain)(HostResolver);
    auto pluginMain = reinterpret_cast<PluginMain>(GetProcAddress(host.Plugin(), "QORAPluginMain"));
    int serial = 0;
    const textbench::Result registration = textbench::SideBySide(
        15, 20, [pluginMain] { pluginMain(harness::EmulatedHost::ResolverFunction()); },
        [&serial] {
            char name[10][32];
            for (int i = 0; i < 10; ++i) {
                snprintf(name[i], sizeof(name[i]), "BenchClass%d_%d", serial, i);
                WNDCLASSA wc = {};
                wc.lpfnWndProc = DefWindowProcA;
                wc.lpszClassName = name[i];
                RegisterClassA(&wc);
            }
            for (int i = 0; i < 10; ++i) UnregisterClassA(name[i], nullptr);
            ++serial;
        });
    PrintRow("QORAPluginMain", "ten RegisterClass + Unregister", registration);
    if (g_upDown) DestroyWindow(g_upDown);
    return 0;
}
