// Instance data of a Separator: four bytes the host keeps and nothing reads.
#pragma once

#include <stdint.h>

namespace separator {

struct SeparatorData {
    uint8_t unused[4];
};

static_assert(sizeof(SeparatorData) == 4, "a Separator keeps 4 bytes");

}  // namespace separator
