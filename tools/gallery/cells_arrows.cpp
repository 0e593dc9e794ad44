// Little arrows and up/down arrows cells: each button pressed, the pointer over each,
// disabled, focused.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

// Points inside the upper and the lower button, relative to the control.
const int kUpX = 6, kUpY = 5, kDownX = 6, kDownY = 17;

}  // namespace

std::vector<Cell> ArrowCells() {
    std::vector<Cell> cells;
    for (const char* className : {"LittleArrows", "UpDownArrows"}) {
        cells.push_back({className, "enabled", 0, 0, nullptr, nullptr});
        cells.push_back({className, "disabled", 0, 0, Disable, nullptr});
        cells.push_back({className, "up pressed", 0, 0, [](CellStage& s) { PressAt(s, kUpX, kUpY); }, nullptr});
        cells.push_back({className, "down pressed", 0, 0, [](CellStage& s) { PressAt(s, kDownX, kDownY); }, nullptr});
        cells.push_back({className, "hover up", 0, 0, [](CellStage& s) { HoverAt(s, kUpX, kUpY); }, nullptr});
        cells.push_back({className, "hover down", 0, 0, [](CellStage& s) { HoverAt(s, kDownX, kDownY); }, nullptr});
    }
    cells.push_back({"UpDownArrows", "focused", 0, 0, Focus, nullptr});
    cells.push_back({"UpDownArrows", "focused, larger bounds", 21, 31, Focus, nullptr});
    return cells;
}

}  // namespace gallery
