// Redraws per second of a 60 x 22 bevel button with a caption, in the classic look and in
// the toolbar look, against the system's own push button of the same size
// (DrawFrameControl with DFCS_BUTTONPUSH, then DrawTextW of the same caption), both sides
// timed in alternating rounds of one run.
#include <windows.h>

#include <stdio.h>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/surface.h"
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

// The same drawing written out as plain GDI calls, without the host: font, pens, frame,
// fill, clip and text. What GDI itself costs for a bevel button on this system.
void PlainSequence(HDC dc) {
    RECT r = {kBounds.left, kBounds.top, kBounds.right, kBounds.bottom};
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT c = {1, 1, 59, 21};
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ previous = SelectObject(dc, light);
    MoveToEx(dc, c.left, c.bottom - 1, nullptr);
    LineTo(dc, c.left, c.top);
    LineTo(dc, c.right, c.top);
    HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    SelectObject(dc, dark);
    MoveToEx(dc, c.left + 1, c.bottom - 1, nullptr);
    LineTo(dc, c.right - 1, c.bottom - 1);
    LineTo(dc, c.right - 1, c.top);
    SelectObject(dc, previous);
    DeleteObject(light);
    DeleteObject(dark);
    InflateRect(&c, -1, -1);
    FillRect(dc, &c, face);
    HRGN saved = CreateRectRgn(0, 0, 0, 0);
    const int hadClip = GetClipRgn(dc, saved);
    HRGN clip = CreateRectRgnIndirect(&c);
    SelectClipRgn(dc, clip);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ previousFont = SelectObject(dc, font);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SIZE size;
    GetTextExtentPoint32W(dc, L"Button", 6, &size);
    RECT t = {c.left + (c.right - c.left - size.cx) / 2, c.top + (c.bottom - c.top - metrics.tmHeight) / 2, r.right,
              r.bottom};
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, L"&Button", 7, &t, DT_SINGLELINE | DT_NOCLIP);
    SelectClipRgn(dc, hadClip > 0 ? saved : nullptr);
    DeleteObject(clip);
    DeleteObject(saved);
    SelectObject(dc, previousFont);
    DeleteObject(font);
    DeleteObject(face);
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

    // For scale: the plain GDI sequence alone against the same system drawing.
    harness::Surface plain(60, 22, GetSysColor(COLOR_BTNFACE)), system(60, 22, GetSysColor(COLOR_BTNFACE));
    SetBkMode(system.Dc(), TRANSPARENT);
    const textbench::Result r =
        textbench::SideBySide(kRounds, kRepetitions, [&] { PlainSequence(plain.Dc()); }, [&] { SystemButton(system.Dc()); });
    printf("plain GDI sequence of the classic look %9.0f/s   DrawFrameControl + DrawTextW %9.0f/s   ratio %5.2f\n",
           1.0 / r.a, 1.0 / r.b, r.a / r.b);
    return 0;
}
