// Where the two buttons lie: a 13 x 23 area at the top-left corner of the bounds, the
// upper button in rows 0-10, the divider in row 11 (counted as the upper button), the
// lower button in rows 12-22. Nothing outside that area belongs to the arrows.
#pragma once

#include <windows.h>

#include "host/host_types.h"

namespace little_arrows {

const int kArrowsWidth = 13;
const int kArrowsHeight = 23;
const int kDividerRow = 11;

// The arrow code under window point (x, y): 0 outside the arrows' area. The press, the
// drag and the hover all ask this, so a point left of or above the control is over no
// arrow, as one right of or below the area is (the host's coordinates are not trusted to
// lie inside the control).
int32_t ArrowAt(const HostRect& bounds, int32_t x, int32_t y);

// The rectangles the themed form draws each button into (the divider row lies between).
RECT UpperButtonRect(const RECT& bounds);
RECT LowerButtonRect(const RECT& bounds);

}  // namespace little_arrows
