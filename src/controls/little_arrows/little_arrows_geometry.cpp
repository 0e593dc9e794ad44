/*
 * Splits the fixed arrow area at the top-left of the bounds into two buttons, for hit testing and
 * themed drawing.
 */
#include "controls/little_arrows/little_arrows_geometry.h"

#include "controls/little_arrows/little_arrows_data.h"

namespace little_arrows {

int32_t ArrowAt(const HostRect& bounds, int32_t x, int32_t y) {
    if (x < bounds.left || y < bounds.top) return kNoArrow;
    if (x >= bounds.left + kArrowsWidth || y >= bounds.top + kArrowsHeight) return kNoArrow;
    // With top 100, y 111 is still the upper arrow and y 112 the lower.
    return y <= bounds.top + kDividerRow ? kUpperArrow : kLowerArrow;
}

RECT UpperButtonRect(const RECT& bounds) {
    RECT r = {bounds.left, bounds.top, bounds.left + kArrowsWidth, bounds.top + kDividerRow};
    return r;
}

RECT LowerButtonRect(const RECT& bounds) {
    // The +1 skips the divider row: top 100 gives 112 to 123, bottom exclusive.
    RECT r = {bounds.left, bounds.top + kDividerRow + 1, bounds.left + kArrowsWidth, bounds.top + kArrowsHeight};
    return r;
}

}  // namespace little_arrows
