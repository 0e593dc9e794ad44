// How much of a drawing landed outside a control, on an offscreen surface.
#pragma once

#include <windows.h>

#include "harness/emulated_host.h"

namespace test_common {

// Pixels of a 240 x 160 offscreen surface (origin 0, 0) outside the control's bounds that
// no longer hold `fill`. `slack` widens the bounds on their right and bottom: a
// separator's highlight line lies one past the middle, outside a one-pixel separator.
int PixelsDrawnOutside(harness::GraphicsObject* g, const HostRect& bounds, COLORREF fill, int slack);

}  // namespace test_common
