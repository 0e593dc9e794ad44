// Renders one cell: a fresh emulated host (a fresh copy of the plugin) whose window is
// the cell's canvas, the control placed in its middle, set up, redrawn and destroyed,
// with every misuse the host saw reported.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gallery_cell.h"
#include "harness/surface.h"

namespace gallery {

struct RenderedCell {
    std::unique_ptr<harness::Surface> canvas;
    RECT bounds = {0, 0, 0, 0};         // where the control lies on the canvas
    bool drawn = false;                 // the class draws: it is registered with a redraw slot
    std::vector<std::string> problems;  // host errors, GDI objects left, references kept
};

// The control's size in the cell: the cell's own, or the class's default.
struct CellSize {
    int width;
    int height;
};
CellSize ControlSize(const Cell& cell);

RenderedCell RenderCell(const Cell& cell, int canvasWidth, int canvasHeight, COLORREF background);

}  // namespace gallery
