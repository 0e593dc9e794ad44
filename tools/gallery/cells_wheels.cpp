// Chasing arrows and progress wheel cells: the eight phases, each reached by idle steps.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

template <int Phase>
void AtPhase(CellStage& s) {
    IdleSteps(s, Phase);
}

const CellSetup kPhases[] = {AtPhase<0>, AtPhase<1>, AtPhase<2>, AtPhase<3>,
                             AtPhase<4>, AtPhase<5>, AtPhase<6>, AtPhase<7>};
const char* const kPhaseNames[] = {"phase 0", "phase 1", "phase 2", "phase 3",
                                   "phase 4", "phase 5", "phase 6", "phase 7"};

}  // namespace

std::vector<Cell> WheelCells() {
    std::vector<Cell> cells;
    for (const char* className : {"ChasingArrows", "ProgressWheel"})
        for (int phase = 0; phase < 8; ++phase)
            cells.push_back({className, kPhaseNames[phase], 0, 0, kPhases[phase], nullptr});
    return cells;
}

}  // namespace gallery
