// The system's focus rectangle as an oracle: which pixels DrawFocusRect inverts around a
// rectangle, read back from a blank surface it was drawn on. A ring drawn with set dots
// must set exactly these.
#pragma once

#include <windows.h>

#include <vector>

namespace harness {
class Surface;
}

namespace test_common {

class SystemFocusRing {
public:
    explicit SystemFocusRing(const RECT& ring);
    // True where DrawFocusRect inverts the pixel (x, y), in the ring's coordinates.
    bool Dot(int x, int y) const;
    // True on the ring's outline, dot or not.
    bool OnRing(int x, int y) const;
    // Sets the colour at every dot of a surface laid out in the ring's coordinates: the
    // picture a ring of set dots must give.
    void SetDots(harness::Surface& surface, COLORREF colour) const;

private:
    RECT ring_;
    std::vector<bool> dots_;
};

}  // namespace test_common
