// One cell of a contact sheet: a control of one class placed on its own emulated host,
// brought into one state by a setup function that acts as the host would (properties,
// mouse, focus, idle), then redrawn through its redraw slot.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace gallery {

// What a setup function works on: the cell's host and its one placed control.
struct CellStage {
    harness::EmulatedHost& host;
    harness::PlacedControl& control;
};

typedef void (*CellSetup)(CellStage& stage);
typedef void (*HostSetup)(harness::HostOptions& options);

struct Cell {
    const char* className;
    const char* state;       // the label's second line
    int width;               // control size; 0 takes the class's default size
    int height;
    CellSetup setup;         // null: the control as placed
    HostSetup hostSetup;     // null: the default host
    const char* group = nullptr;  // a part of the class's section with a heading of its own
};

// The cells with their group set.
std::vector<Cell> InGroup(const char* group, std::vector<Cell> cells);

// The table of every cell, class by class in registration order.
std::vector<Cell> AllCells();

// Each class family's part of the table.
std::vector<Cell> BevelButtonCells();
std::vector<Cell> CaptionEncodingCells();
std::vector<Cell> WheelCells();
std::vector<Cell> ArrowCells();
std::vector<Cell> AppearanceCells();
std::vector<Cell> TriangleCells();

}  // namespace gallery
