// What the workbench places: every class at least once, named, with the properties and
// menu rows that make it worth trying.
#pragma once

#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace workbench {

typedef void (*WorkbenchSetup)(harness::EmulatedHost& host, harness::PlacedControl& control);

struct WorkbenchItem {
    const char* name;       // shown in the status line and under the control
    const char* className;
    HostRect bounds;        // top, left, bottom, right in the window
    WorkbenchSetup setup;       // null: the control as placed
};

const std::vector<WorkbenchItem>& WorkbenchItems();

// The size of the area the controls live in, and the width of one column of it: room for
// the longest label.
const int kColumn = 125;
const int kWorkbenchWidth = 530;
const int kWorkbenchHeight = 250;

}  // namespace workbench
