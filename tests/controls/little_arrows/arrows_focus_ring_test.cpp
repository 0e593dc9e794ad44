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

struct Form {
    const char* name;
    bool themed;
};

TEST_F(ArrowsTest, FocusRingTheSameAfterAnyDrawings) {
    const HostRect sizes[] = {{20, 30, 43, 43}, {20, 30, 50, 50}};  // 13 x 23 and 20 x 30
    for (const Form form : {Form{"classic", false}, Form{"themed", true}}) {
        if (form.themed && ThemesOffInThisProcess()) continue;
        for (const HostRect& bounds : sizes)
            for (bool erases : {true, false}) {
                const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
                SCOPED_TRACE(std::string(form.name) + ", " + std::to_string(width) + " x " + std::to_string(height) +
                             (erases ? ", a host that erases" : ", a host that never erases"));
                harness::Platform().forcedThemeActive = form.themed ? -1 : 0;
                Host().WindowSurface().Fill(kBackground);
                harness::PlacedControl& c = Place("UpDownArrows", bounds);
                c.SetBoolean("AcceptFocus", true);
                c.GainedFocus();
                // Set dots where a ring pixel lies where the drawing does not repaint it.
                const bool setDots = form.themed || width > 15 || height > 25;
                const RECT ring = form.themed ? RECT{bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1}
                                              : RECT{bounds.left + 2, bounds.top + 2, bounds.right - 2, bounds.bottom - 2};
                const test_common::SystemFocusRing system(ring);
                // The picture first seen for each arrow shown pressed.
                std::map<int32_t, std::unique_ptr<harness::Surface>> seen;
                for (int round = 0; round < 2; ++round)
                    for (const Step& step : kSteps) {
                        SCOPED_TRACE(std::string("after \"") + step.name + "\", round " + std::to_string(round + 1));
                        if (erases && step.hostRedraw)
                            for (int y = bounds.top; y < bounds.bottom; ++y)
                                for (int x = bounds.left; x < bounds.right; ++x)
                                    Host().WindowSurface().SetPixelValue(x, y, kBackground);
                        step.act(c, bounds.left, bounds.top);
                        std::unique_ptr<harness::Surface>& first = seen[step.shows];
                        if (!first) {
                            first = CopyOfWindow(Host(), bounds.left, bounds.top, width, height);
                        } else {
                            ExpectWindowEquals(Host(), bounds.left, bounds.top, *first);
                            if (HasFailure()) return;
                        }
                        if (!setDots) continue;
                        for (int y = ring.top; y < ring.bottom; ++y)
                            for (int x = ring.left; x < ring.right; ++x)
                                if (system.Dot(x, y)) {
                                    ASSERT_EQ(support::FocusDotColour(), Host().Pixel(x, y)) << "ring dot " << x << "," << y;
                                }
                    }
                Host().Remove(c);
            }
    }
}

}  // namespace
}  // namespace arrows_test
