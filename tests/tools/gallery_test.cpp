// The gallery's table as the sheets show it: every cell drawn by its class without
// misusing the host, and the cells of a series that must differ really differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_renderer.h"
#include "gallery_cell.h"

namespace {

// Any pixel that differs from this colour counts as drawn by the control.
const COLORREF kBackground = RGB(0xF0, 0xE0, 0xD0);

// One rendered cell: its state text, used in failure messages, and its pixels row by row.
struct Canvas {
    std::string state;
    std::vector<COLORREF> pixels;
};

// Keeps the order of AllCells, on which tests that index the series depend. All canvases are 64 by
// 48, so their 3072 pixels can be compared directly.
std::vector<Canvas> RenderSeries(const std::string& className, const std::string& statePrefix) {
    std::vector<Canvas> series;
    for (const gallery::Cell& cell : gallery::AllCells()) {
        if (className != cell.className || std::string(cell.state).compare(0, statePrefix.size(), statePrefix) != 0)
            continue;
        gallery::RenderedCell rendered = gallery::RenderCell(cell, 64, 48, kBackground);
        Canvas canvas = {cell.state, {}};
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) canvas.pixels.push_back(rendered.canvas->Pixel(x, y));
        series.push_back(canvas);
    }
    return series;
}

// The count is checked first, because an empty or short series would pass the pairwise comparison
// unnoticed. Eight canvases give 28 pairs.
void ExpectAllDifferent(const std::vector<Canvas>& series, size_t expectedCount) {
    ASSERT_EQ(expectedCount, series.size());
    for (size_t i = 0; i < series.size(); ++i)
        for (size_t j = i + 1; j < series.size(); ++j)
            EXPECT_NE(series[i].pixels, series[j].pixels) << series[i].state << " looks like " << series[j].state;
}

TEST(GalleryCells, EveryCellDrawsWithoutMisusingTheHost) {
    for (const gallery::Cell& cell : gallery::AllCells()) {
        SCOPED_TRACE(std::string(cell.className) + ", " + cell.state);
        const gallery::CellSize size = gallery::ControlSize(cell);
        // The canvas is 16 pixels larger than the control each way, and only pixels within the
        // reported bounds are counted below; right and bottom are exclusive.
        gallery::RenderedCell rendered = gallery::RenderCell(cell, size.width + 16, size.height + 16, kBackground);
        EXPECT_TRUE(rendered.drawn);
        EXPECT_EQ(std::vector<std::string>(), rendered.problems);
        // Something of the control shows on the canvas.
        int changed = 0;
        for (int y = rendered.bounds.top; y < rendered.bounds.bottom; ++y)
            for (int x = rendered.bounds.left; x < rendered.bounds.right; ++x)
                if (rendered.canvas->Pixel(x, y) != kBackground) ++changed;
        EXPECT_GT(changed, 0);
    }
}

TEST(GalleryCells, TheWheelsShowEightDifferentPhases) {
    ExpectAllDifferent(RenderSeries("ChasingArrows", "phase "), 8);
    ExpectAllDifferent(RenderSeries("ProgressWheel", "phase "), 8);
}

TEST(GalleryCells, ThePopupArrowShowsEightDifferentFacings) {
    ExpectAllDifferent(RenderSeries("PopupArrow", "Facing "), 8);
}

TEST(GalleryCells, TheBevelButtonShowsTenDifferentIconAlignmentsButZeroAndTwoAlike) {
    std::vector<Canvas> series = RenderSeries("BevelButton", "IconAlign ");
    ASSERT_EQ(10u, series.size());
    // The indexes rely on the cells being listed from IconAlign 0 upwards.
    EXPECT_EQ(series[0].pixels, series[2].pixels);  // 0 is drawn as 2, left
    // With alignment 0 removed, the nine left, 1 to 9, must all differ, 2 included.
    series.erase(series.begin());
    ExpectAllDifferent(series, 9);
}

}  // namespace
