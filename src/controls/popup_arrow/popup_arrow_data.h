// Instance data of a PopupArrow, as the host keeps it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "registry/control_definitions.h"

namespace popup_arrow {

struct PopupArrowData {
    int32_t reserved0;
    int32_t Facing;  // 0-7, read and written by the host directly
    int32_t reserved8;
};

static_assert(offsetof(PopupArrowData, Facing) == 4, "the host reads Facing at offset 4");
static_assert(sizeof(PopupArrowData) == 12, "a PopupArrow keeps 12 bytes");

inline PopupArrowData* Data(ControlInstance instance) {
    return InstanceData<PopupArrowData>(instance, PopupArrowDefinition);
}

}  // namespace popup_arrow
