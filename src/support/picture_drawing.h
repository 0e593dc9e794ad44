// A host picture as a painter sees it: what to draw and the host's routine that draws it,
// handed over by the callbacks so that the painter itself never reaches the host.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "host/host_types.h"

namespace support {

typedef void (*PicturePrimitive)(HDC dc, HostObject picture, HostRect* rect, int32_t flag);

struct PictureLook {
    HostObject picture;  // null: no picture
    int32_t width;
    int32_t height;
    int32_t drawFlag;
    PicturePrimitive draw;
};

}  // namespace support
