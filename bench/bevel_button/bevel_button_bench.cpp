// Redraws per second of a 60 x 22 bevel button with a caption, in the classic look and in
// the toolbar look, against the system's own push button of the same size
// (DrawFrameControl with DFCS_BUTTONPUSH, then DrawTextW of the same caption), both sides
// timed in alternating rounds of one run.
#include <windows.h>

#include <stdio.h>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "text/bench_clock.h"

namespace {

const HostRect kBounds = {0, 0, 22, 60};
const int kRounds = 15;
const int kRepetitions = 2000;

void SystemButton(HDC dc) {
    RECT r = {kBounds.left, kBounds.top, kBounds.right, kBounds.bottom};
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    DrawTextW(dc, L"&Button", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void Measure(const char* look, harness::EmulatedHost& host, int32_t bevel) {
    harness::PlacedControl& button = host.Place("BevelButton", kBounds);
    HostString caption = host.NewString("&Button");
    button.SetString("Caption", caption);
    host.Release(caption);
    button.SetInteger("Bevel", bevel);
    harness::GraphicsObject* ours = host.NewOffscreenGraphics(60, 22, 0, 0);
    harness::GraphicsObject* theirs = host.NewOffscreenGraphics(60, 22, 0, 0);
    SetBkMode(theirs->Dc(), TRANSPARENT);
    const textbench::Result r = textbench::SideBySide(
        kRounds, kRepetitions, [&] { button.OffscreenRedraw(ours); }, [&] { SystemButton(theirs->Dc()); });
    printf("%-8s BevelButton %9.0f redraws/s   DrawFrameControl + DrawTextW %9.0f/s   ratio %5.2f\n", look,
           1.0 / r.a, 1.0 / r.b, r.a / r.b);
    host.ReleaseObject(ours);
    host.ReleaseObject(theirs);
    host.Remove(button);
}

}  // namespace

int main() {
    harness::EmulatedHost host;
    printf("60 x 22 button with caption, best of %d rounds of %d (ratio: time of ours / time of the system's):\n",
           kRounds, kRepetitions);
    Measure("classic", host, 0);
    // The toolbar look needs visual styles; without them a Bevel of 4 draws one classic ring.
    bool themed = false;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        themed |= call.function == "OpenThemeData" && call.theme != nullptr;
    harness::Platform().themeCalls.clear();
    Measure(themed ? "themed" : "themed (visual styles off: classic ring)", host, 4);
    harness::Platform().themeCalls.clear();
    return 0;
}
