// Whole-surface pixel comparison for drawing tests.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/surface.h"

namespace harness {

// Compares every pixel of the surface with the colour `expected` gives for it and
// describes the first `limit` differences ("(x, y): 0xBBGGRR, expected 0xBBGGRR"), after
// a count of all of them; empty when every pixel matches.
std::vector<std::string> PixelMismatches(const Surface& surface, const std::function<COLORREF(int x, int y)>& expected,
                                         size_t limit = 8);

}  // namespace harness
