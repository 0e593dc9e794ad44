// The placard: a panel with a black outline, filled in the button face (the shadow colour
// while Value is true) with a light top-left and a dark bottom-right edge inside the
// outline; disabled, a grey outline round a pale fill and no edges.
#pragma once

#include <windows.h>

namespace placard {

struct PlacardLook {
    bool enabled;
    bool value;
};

// Draws the panel over the bounds; empty or inverted bounds draw nothing.
void DrawPlacard(HDC dc, const RECT& bounds, const PlacardLook& look);

}  // namespace placard
