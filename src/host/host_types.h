// Types shared with the host at the plugin boundary.
#pragma once

#include <stdint.h>

#define QORA_CALL __cdecl

#ifdef __cplusplus
extern "C" {
#endif

// One byte, as the host reads boolean results and fields.
typedef uint8_t HostBoolean;

// Opaque handles owned by the host.
typedef void* ControlInstance;
typedef void* HostGraphics;
typedef void* HostObject;
typedef void* HostString;

// Host rectangle: window coordinates of the control's window, right and bottom exclusive.
typedef struct HostRect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
} HostRect;

// Host point: vertical first, then horizontal.
typedef struct HostPoint {
    int16_t v;
    int16_t h;
} HostPoint;

typedef void* (QORA_CALL* HostResolver)(const char* name);

#ifdef __cplusplus
}
#endif

static_assert(sizeof(HostRect) == 8, "HostRect is four 16-bit values");
static_assert(sizeof(HostPoint) == 4, "HostPoint is two 16-bit values");
