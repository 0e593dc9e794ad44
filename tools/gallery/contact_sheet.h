// A contact sheet: every cell of the table rendered and laid out class by class, each
// labelled with its class and state, under a title naming the look.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gallery_cell.h"
#include "harness/surface.h"

namespace gallery {

struct SheetReport {
    int cells = 0;
    int drawn = 0;
    std::vector<std::string> notDrawn;  // classes without a redraw slot yet
    std::vector<std::string> problems;  // "Class, state: problem"
    std::vector<RECT> cellBodies;       // where each cell's control and magnified copy lie, in table order
};

std::unique_ptr<harness::Surface> RenderSheet(const std::vector<Cell>& cells, const std::string& title,
                                              SheetReport& report);

}  // namespace gallery
