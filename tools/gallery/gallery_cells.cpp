/*
 * Joins the cells supplied by six part functions into one table ordered by class. A part may mix
 * classes, because the sort brings each class together afterwards. The final position of a cell is
 * also its crop number in the reference, so inserting a cell renumbers those behind it.
 */
#include <algorithm>
#include <string>

#include "gallery_cell.h"

namespace gallery {
namespace {

// The order in which the plugin registers its classes, which the sheets follow.
const char* const kClassOrder[] = {"BevelButton", "ChasingArrows", "ProgressWheel", "LittleArrows",
                                   "UpDownArrows", "Placard",      "Separator",     "PopupArrow",
                                   "DisclosureTriangle", "ImageWell"};

// A class name that is not in the table gets 10, one past the last index, and so sorts behind the
// listed ones.
int ClassRank(const char* className) {
    for (int i = 0; i < 10; ++i)
        if (std::string(className) == kClassOrder[i]) return i;
    return 10;
}

}  // namespace

std::vector<Cell> InGroup(const char* group, std::vector<Cell> cells) {
    for (Cell& cell : cells) cell.group = group;
    return cells;
}

std::vector<Cell> AllCells() {
    std::vector<Cell> cells;
    for (auto part : {BevelButtonCells, CaptionEncodingCells, WheelCells, ArrowCells, AppearanceCells, TriangleCells}) {
        std::vector<Cell> more = part();
        cells.insert(cells.end(), more.begin(), more.end());
    }
    // The sort must be stable: cells of one class compare equal and keep the order in which the
    // parts supplied them.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return ClassRank(a.className) < ClassRank(b.className); });
    return cells;
}

}  // namespace gallery
