/*
 * Compares a surface with a function giving the expected colours, row by row from the top, and
 * describes the differences as text.
 */
#include "harness/pixel_check.h"

#include <stdio.h>

namespace harness {

std::vector<std::string> PixelMismatches(const Surface& surface, const std::function<COLORREF(int x, int y)>& expected,
                                         size_t limit) {
    std::vector<std::string> found;
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF actual = surface.Pixel(x, y), wanted = expected(x, y);
            if (actual == wanted) continue;
            // Counting goes on past the limit while the texts stop: 10 mismatches with a limit of
            // 3 give "10 pixels differ" and three detail lines.
            if (static_cast<size_t>(count++) >= limit) continue;
            char text[80];
            snprintf(text, sizeof text, "(%d, %d): 0x%06lX, expected 0x%06lX", x, y, static_cast<unsigned long>(actual),
                     static_cast<unsigned long>(wanted));
            found.push_back(text);
        }
    }
    if (count) found.insert(found.begin(), std::to_string(count) + " pixels differ");
    return found;
}

}  // namespace harness
