/*
 * Works out, pixel by pixel, what a classic triangle should look like and compares that with what
 * the emulated host's window holds. ClassicPixel is the model: it shifts a window position into
 * the shape's own coordinates and picks a colour there. ExpectClassic runs it over the bounds and
 * hands the outline to ExpectFocusRing when a ring is expected. The remaining helpers place and
 * set up controls, and read back the host's log and the recorded theme calls.
 */
#include "triangle_fixture.h"

#include <stdlib.h>

#include "tests/controls/lattice_triangle.h"
#include "tests/common/clean_host.h"
#include "tests/common/system_focus_ring.h"

namespace triangle_test {
namespace {

using lattice::Classify;
using lattice::Where;

int Sign(int v) { return (v > 0) - (v < 0); }

// A line drawn from a to b the way LineTo draws it: b itself is left out.
bool OnLine(const Vertex (&line)[2], int x, int y) {
    const int dx = line[1].x - line[0].x, dy = line[1].y - line[0].y;
    const int steps = abs(dx) > abs(dy) ? abs(dx) : abs(dy);
    // One pixel per step along both axes is exact only for horizontal, vertical and 45-degree
    // lines, which the shapes' lines all are. From (6,5) to (3,8) there are 3 steps: (6,5), (5,6)
    // and (4,7). Equal end points match nothing.
    for (int k = 0; k < steps; ++k)
        if (line[0].x + k * Sign(dx) == x && line[0].y + k * Sign(dy) == y) return true;
    return false;
}

}  // namespace

int OffsetFor(const HostRect& bounds, const Shape& shape) {
    // A closed shape (lift 5) in an 18-pixel-high control starts at 9 - 5 = 4; at 8 high, 4 - 5 is
    // negative and becomes 0.
    const int d = (bounds.bottom - bounds.top) / 2 - shape.lift;
    return d < 0 ? 0 : d;
}

COLORREF ClassicPixel(const HostRect& bounds, const Shape& shape, Look look, int x, int y, COLORREF underneath) {
    const int rx = x - bounds.left, ry = y - bounds.top - OffsetFor(bounds, shape);
    // Both lines of kOpen pass through (8,3), so the order of these tests decides that pixel:
    // shadow wins. A flat look has neither line.
    if (look == Look::Raised) {
        // The shadow line is drawn last.
        if (OnLine(shape.shadow, rx, ry)) return GetSysColor(COLOR_BTNSHADOW);
        if (OnLine(shape.highlight, rx, ry)) return GetSysColor(COLOR_BTNHIGHLIGHT);
    }
    switch (Classify(shape.triangle, rx, ry)) {
    case Where::Edge:
        return kOutline;
    case Where::Inside:
        return GetSysColor(look == Look::Raised ? COLOR_BTNFACE : COLOR_BTNSHADOW);
    default:
        return underneath;
    }
}

COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

COLORREF FocusDot() { return Inverted(GetSysColor(COLOR_BTNFACE)); }

void TriangleTest::SetUp() {
    face_ = GetSysColor(COLOR_BTNFACE);
    shadow_ = GetSysColor(COLOR_BTNSHADOW);
    highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The pixel checks tell these apart.
    const COLORREF colours[] = {face_, shadow_, highlight_, kOutline, kBackground};
    // A fatal failure in SetUp keeps the test body from running, so no pixel check passes merely
    // because two colours coincide.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) ASSERT_NE(colours[i], colours[j]) << "colours " << i << " and " << j;
}

void TriangleTest::TearDown() {
    // Everything the host placed goes, newest first, as the host does at the end.
    while (!host_.Controls().empty()) host_.Remove(*host_.Controls().back());
    test_common::ExpectCleanHost(host_, test_common::kEverything | test_common::kThemeLibraryReleased);
}

harness::PlacedControl& TriangleTest::Place(HostRect bounds) { return host_.Place("DisclosureTriangle", bounds); }

void TriangleTest::Show(harness::PlacedControl& c, const Shape& shape) {
    c.Field<uint8_t>(4) = shape.open ? 1 : 0;  // the host stores an initial Value directly
    c.SetInteger("Facing", shape.facing);
}

void TriangleTest::Focus(harness::PlacedControl& c) {
    c.SetBoolean("AcceptFocus", true);
    c.GainedFocus();
}

void TriangleTest::ExpectClassic(harness::PlacedControl& c, const Shape& shape, Look look, bool ring) {
    const HostRect& b = c.bounds;
    auto base = [&](int x, int y) { return ClassicPixel(b, shape, look, x, y, kBackground); };
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            // The outline is left to ExpectFocusRing, since dots there replace the classic
            // colours.
            const bool onRing = x == b.left || x == b.right - 1 || y == b.top || y == b.bottom - 1;
            if (ring && onRing) continue;
            ASSERT_EQ(base(x, y), host_.Pixel(x, y))
                << shape.name << " at " << x - b.left << "," << y - b.top << " in a " << b.right - b.left << " x "
                << b.bottom - b.top << " control";
        }
    // Spelled out field by field because HostRect initialisers begin with top, RECT with left.
    if (ring) ExpectFocusRing({b.left, b.top, b.right, b.bottom}, base);
}

void TriangleTest::ExpectFocusRing(const RECT& ring, const std::function<COLORREF(int, int)>& base) {
    const test_common::SystemFocusRing system(ring);
    for (int y = ring.top; y < ring.bottom; ++y)
        for (int x = ring.left; x < ring.right; ++x) {
            if (!system.OnRing(x, y)) continue;
            // Between the dots the control's own drawing must still show, hence base rather than
            // one fixed colour.
            ASSERT_EQ(system.Dot(x, y) ? FocusDot() : base(x, y), host_.Pixel(x, y))
                << "ring pixel " << x << "," << y << (system.Dot(x, y) ? ", a dot of" : ", between the dots of")
                << " the system's focus rectangle " << ring.right - ring.left << " x " << ring.bottom - ring.top;
        }
}

void TriangleTest::ExpectUntouched(const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) ASSERT_EQ(kBackground, host_.Pixel(x, y)) << x << "," << y;
}

Texts TriangleTest::TakeLog() {
    Texts texts = host_.LogTexts();
    host_.ClearLog();
    return texts;
}

void TriangleTest::LogSleeps() {
    // The callback holds this, so it may run only while the fixture is alive.
    harness::Platform().onSleep = [this](DWORD ms) { host_.AddLog(nullptr, "sleep " + std::to_string(ms)); };
}

int TriangleTest::ThemeCalls(const char* function) const {
    int n = 0;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls) n += call.function == function;
    return n;
}

std::vector<harness::ThemeCall> TriangleTest::Draws() const {
    std::vector<harness::ThemeCall> draws;
    // Copies the matching calls in recorded order, so later theme calls leave the result
    // unchanged.
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        if (call.function == "DrawThemeBackground") draws.push_back(call);
    return draws;
}

}  // namespace triangle_test
