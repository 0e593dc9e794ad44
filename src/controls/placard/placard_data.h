// Instance data of a Placard, as the host keeps it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "registry/control_definitions.h"

namespace placard {

struct PlacardData {
    uint8_t unused0[8];
    uint8_t Value;  // 0 false, 1 true; read by the host directly
    uint8_t unused9[3];
};

static_assert(offsetof(PlacardData, Value) == 8, "the host reads Value at offset 8");
static_assert(sizeof(PlacardData) == 12, "a Placard keeps 12 bytes");

inline PlacardData* Data(ControlInstance instance) {
    return InstanceData<PlacardData>(instance, PlacardDefinition);
}

}  // namespace placard
