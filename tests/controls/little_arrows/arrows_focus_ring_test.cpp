// The focus ring of UpDownArrows after any number of drawings: the host's redraws, the
// immediate drawings of presses, drags and releases, and the key flash, on a host that
// erases the control before each redraw and on one that never erases. Whatever came
// before, the control shows the same picture for the same state, and the ring's dots are
// all there.
#include "arrows_fixture.h"
#include "support/focus_ring.h"
#include "tests/common/system_focus_ring.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace arrows_test {
namespace {

struct Step {
    const char* name;
    bool hostRedraw;  // an erasing host erases the control before it
    int32_t shows;    // the arrow shown pressed after it
    std::function<void(harness::PlacedControl&, int left, int top)> act;
};

// Points relative to the control's top-left: (5, 4) on the upper button, (5, 16) on the
// lower one, (40, 40) outside.
const Step kSteps[] = {
    {"redraw", true, 0, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"press the upper button", false, 1, [](harness::PlacedControl& c, int l, int t) { c.MouseDown(l + 5, t + 4); }},
    {"redraw while held", true, 1, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"drag onto the lower button", false, 0, [](harness::PlacedControl& c, int l, int t) { c.MouseDrag(l + 5, t + 16); }},
    {"drag back", false, 1, [](harness::PlacedControl& c, int l, int t) { c.MouseDrag(l + 5, t + 4); }},
    {"drag outside", false, 0, [](harness::PlacedControl& c, int l, int t) { c.MouseDrag(l + 40, t + 40); }},
    {"drag back again", false, 1, [](harness::PlacedControl& c, int l, int t) { c.MouseDrag(l + 5, t + 4); }},
    {"release", false, 0, [](harness::PlacedControl& c, int l, int t) { c.MouseUp(l + 5, t + 4); }},
    {"redraw", true, 0, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"press the lower button", false, 2, [](harness::PlacedControl& c, int l, int t) { c.MouseDown(l + 5, t + 16); }},
    {"redraw while held", true, 2, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"redraw while held, again", true, 2, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"release", false, 0, [](harness::PlacedControl& c, int l, int t) { c.MouseUp(l + 5, t + 16); }},
    {"the up key's flash", false, 0, [](harness::PlacedControl& c, int, int) { c.KeyDown(30); }},
    {"the down key's flash", false, 0, [](harness::PlacedControl& c, int, int) { c.KeyDown(31); }},
    {"redraw", true, 0, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
    {"redraw again", true, 0, [](harness::PlacedControl& c, int, int) { c.Redraw(); }},
};

struct Case {
    bool themed;
    HostRect bounds;
    bool erases;        // the host erases the control before each of its redraws
    bool alternatePen;  // false: Windows 95, 98 and Me, where the dots are set one by one
};

class ArrowsFocusRing : public ArrowsTest {
protected:
    // Runs the steps twice over on one focused control; each picture must equal the first
    // one seen for the same arrow shown pressed, with every dot of a set-dot ring there.
    void ExpectTheSamePictures(const Case& k) {
        const HostRect& b = k.bounds;
        const int width = b.right - b.left, height = b.bottom - b.top;
        harness::Platform().forcedThemeActive = k.themed ? -1 : 0;
        harness::Platform().reportWindows9x = !k.alternatePen;
        Host().WindowSurface().Fill(kBackground);
        harness::PlacedControl& c = Place("UpDownArrows", b);
        c.SetBoolean("AcceptFocus", true);
        c.GainedFocus();
        // Set dots where a ring pixel lies where the drawing does not repaint it.
        const bool setDots = k.themed || width > 15 || height > 25;
        const int inset = k.themed ? 1 : 2;
        const RECT ring = {b.left + inset, b.top + inset, b.right - inset, b.bottom - inset};
        const test_common::SystemFocusRing system(ring);
        std::map<int32_t, std::unique_ptr<harness::Surface>> seen;
        for (int round = 1; round <= 2 && !HasFailure(); ++round)
            for (const Step& step : kSteps) {
                SCOPED_TRACE(std::string("after \"") + step.name + "\", round " + std::to_string(round));
                if (k.erases && step.hostRedraw)
                    for (int y = b.top; y < b.bottom; ++y)
                        for (int x = b.left; x < b.right; ++x) Host().WindowSurface().SetPixelValue(x, y, kBackground);
                step.act(c, b.left, b.top);
                std::unique_ptr<harness::Surface>& first = seen[step.shows];
                if (first) ExpectWindowEquals(Host(), b.left, b.top, *first);
                else first = CopyOfWindow(Host(), b.left, b.top, width, height);
                int missing = 0;
                for (int y = ring.top; setDots && y < ring.bottom; ++y)
                    for (int x = ring.left; x < ring.right; ++x)
                        missing += system.Dot(x, y) && Host().Pixel(x, y) != support::FocusDotColour();
                EXPECT_EQ(0, missing) << "ring dots not shown";
                if (HasFailure()) break;
            }
        Host().Remove(c);
    }
};

TEST_F(ArrowsFocusRing, TheSamePictureAfterAnyDrawings) {
    const bool windows9x = harness::Platform().reportWindows9x;
    for (bool themed : {false, true}) {
        if (themed && ThemesOffInThisProcess()) continue;
        for (const HostRect& bounds : {HostRect{20, 30, 43, 43}, HostRect{20, 30, 50, 50}})  // 13 x 23, 20 x 30
            for (bool erases : {true, false})
                for (bool alternatePen : {true, false}) {
                    SCOPED_TRACE(std::string(themed ? "themed, " : "classic, ") +
                                 std::to_string(bounds.right - bounds.left) + " x " +
                                 std::to_string(bounds.bottom - bounds.top) +
                                 (erases ? ", a host that erases" : ", a host that never erases") +
                                 (alternatePen ? "" : ", no alternate-pixel pen"));
                    ExpectTheSamePictures({themed, bounds, erases, alternatePen});
                }
    }
    harness::Platform().reportWindows9x = windows9x;
}

}  // namespace
}  // namespace arrows_test
