// Disclosure triangle cells: closed either way, open, pressed, disabled, focused, hover.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

// Run before the press, disable, focus or hover in the combined cells, so that the state is
// applied to a triangle that is already open.
void Open(CellStage& s) { s.control.SetBoolean("Value", true); }
void FacingLeft(CellStage& s) { s.control.SetInteger("Facing", 1); }

}  // namespace

// The cells carry no group, so they form one section whose zoom follows the largest control. The
// last cell, 18 x 8, is kept low to show where the open triangle goes when height is short.
std::vector<Cell> TriangleCells() {
    const char* D = "DisclosureTriangle";
    return {
        {D, "closed", 0, 0, nullptr, nullptr},
        {D, "closed, Facing 1: left", 0, 0, FacingLeft, nullptr},
        {D, "open (Value on)", 0, 0, Open, nullptr},
        {D, "closed, pressed", 0, 0, PressAtCentre, nullptr},
        {D, "open, pressed", 0, 0, [](CellStage& s) { Open(s); PressAtCentre(s); }, nullptr},
        {D, "closed, disabled", 0, 0, Disable, nullptr},
        {D, "open, disabled", 0, 0, [](CellStage& s) { Open(s); Disable(s); }, nullptr},
        {D, "closed, focused", 0, 0, Focus, nullptr},
        {D, "open, focused", 0, 0, [](CellStage& s) { Open(s); Focus(s); }, nullptr},
        {D, "closed, hover", 0, 0, [](CellStage& s) { HoverAt(s, 9, 9); }, nullptr},
        {D, "open, hover", 0, 0, [](CellStage& s) { Open(s); HoverAt(s, 9, 9); }, nullptr},
        {D, "open, small: flush top", 18, 8, Open, nullptr},
    };
}

}  // namespace gallery
