// The separator: an etched line across the middle of the bounds, a shadow line with a
// highlight line one pixel right of or below it; horizontal when the bounds are wider
// than tall, vertical otherwise. Nothing else is painted, and nothing depends on the
// control's state.
#pragma once

#include <windows.h>

namespace separator {

void DrawSeparator(HDC dc, const RECT& bounds);

}  // namespace separator
