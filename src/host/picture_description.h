// The host's picture description block, filled by lockPictureDescription.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct PictureDescription {
    uint8_t hostHeader[8];
    int32_t width;     // offset 8
    int32_t height;    // offset 12
    uint8_t hostMiddle[4];
    uint8_t drawFlag;  // offset 20: passed on to drawPicturePrimitive unchanged
    uint8_t hostTail[3];
};

static_assert(sizeof(PictureDescription) == 24, "picture description is 24 bytes");
static_assert(offsetof(PictureDescription, width) == 8, "width at 8");
static_assert(offsetof(PictureDescription, height) == 12, "height at 12");
static_assert(offsetof(PictureDescription, drawFlag) == 20, "flag byte at 20");
