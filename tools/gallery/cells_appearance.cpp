// Placard, separator, popup arrow and image well cells.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

// CellSetup is a plain function pointer and can carry no data, so the value is a template argument
// and each instantiation is a setup function of its own.
template <int Facing>
void Faces(CellStage& s) {
    s.control.SetInteger("Facing", Facing);
}

// Indexed by the Facing value and kept in step with kFacingNames: the loop in AppearanceCells
// reads both arrays from 0 to 7 with one index.
const CellSetup kFacings[] = {Faces<0>, Faces<1>, Faces<2>, Faces<3>, Faces<4>, Faces<5>, Faces<6>, Faces<7>};
const char* const kFacingNames[] = {"Facing 0: right, large", "Facing 1: left, large", "Facing 2: up, large",
                                    "Facing 3: down, large",  "Facing 4: right, small", "Facing 5: left, small",
                                    "Facing 6: up, small",    "Facing 7: down, small"};

const int kPlacardWide = 64, kPlacardHigh = 40;

}  // namespace

// The cells of one class stay next to each other, because the contact sheet opens a new section
// wherever the class name changes from one cell to the next.
std::vector<Cell> AppearanceCells() {
    std::vector<Cell> cells = {
        {"Placard", "enabled", kPlacardWide, kPlacardHigh, nullptr, nullptr},
        {"Placard", "Value on", kPlacardWide, kPlacardHigh, [](CellStage& s) { s.control.SetBoolean("Value", true); },
         nullptr},
        {"Placard", "disabled", kPlacardWide, kPlacardHigh, Disable, nullptr},
        {"Placard", "disabled, Value on", kPlacardWide, kPlacardHigh,
         [](CellStage& s) {
             s.control.SetBoolean("Value", true);
             Disable(s);
         },
         nullptr},

        {"Separator", "horizontal", 0, 0, nullptr, nullptr},
        {"Separator", "vertical", 4, 40, nullptr, nullptr},
        {"Separator", "square: vertical form", 24, 24, nullptr, nullptr},
        {"Separator", "disabled", 0, 0, Disable, nullptr},
    };
    for (int facing = 0; facing < 8; ++facing)
        cells.push_back({"PopupArrow", kFacingNames[facing], 0, 0, kFacings[facing], nullptr});
    cells.push_back({"PopupArrow", "disabled, Facing 3", 0, 0,
                     [](CellStage& s) {
                         Faces<3>(s);
                         Disable(s);
                     },
                     nullptr});
    // Sets no Facing, so the arrow keeps the one it has as placed.
    cells.push_back({"PopupArrow", "disabled, Facing 0", 0, 0, Disable, nullptr});

    cells.push_back({"ImageWell", "empty", 0, 0, nullptr, nullptr});
    cells.push_back({"ImageWell", "picture, centred", 0, 0, [](CellStage& s) { SetIcon(s, "Image", 16, 16); },
                     nullptr});
    // The label holds only while the class's default well is smaller than the 44 x 44 picture.
    cells.push_back({"ImageWell", "larger picture, cut", 0, 0,
                     [](CellStage& s) { SetStripedPicture(s, "Image", 44, 44); }, nullptr});
    // A 17 x 15 picture in a 48 x 40 well leaves 31 and 25 pixels over, both odd, so the margins
    // cannot be equal and the rounding of the centring shows.
    cells.push_back({"ImageWell", "picture, 48 x 40 well", 48, 40, [](CellStage& s) { SetIcon(s, "Image", 17, 15); },
                     nullptr});
    cells.push_back({"ImageWell", "disabled", 0, 0,
                     [](CellStage& s) {
                         SetIcon(s, "Image", 16, 16);
                         Disable(s);
                     },
                     nullptr});
    return cells;
}

}  // namespace gallery
