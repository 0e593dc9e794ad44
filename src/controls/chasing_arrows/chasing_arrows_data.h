// Instance data of the busy wheels, ChasingArrows and ProgressWheel alike.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "registry/control_definitions.h"

namespace chasing_arrows {

struct ChasingArrowsData {
    uint32_t unused0;
    uint32_t phase;  // 0 to 7: which place the darkest dot has reached
    uint32_t unused8;
    uint32_t lastStepTick;  // host tick count at the last step
    uint32_t unused16;
};

static_assert(sizeof(ChasingArrowsData) == 20, "the wheels keep 20 bytes per instance");
static_assert(offsetof(ChasingArrowsData, phase) == 4, "phase at 4");
static_assert(offsetof(ChasingArrowsData, lastStepTick) == 12, "last step tick at 12");

// Both wheel classes find their data through the first of the pair.
inline ChasingArrowsData* Data(ControlInstance instance) {
    return InstanceData<ChasingArrowsData>(instance, ChasingArrowsDefinition);
}

}  // namespace chasing_arrows
