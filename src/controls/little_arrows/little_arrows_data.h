// Instance data shared by LittleArrows and UpDownArrows, as the host keeps it, and the
// class-wide theme handle of both classes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "host/host_types.h"
#include "registry/control_definitions.h"
#include "theme/class_theme.h"

namespace little_arrows {

// Arrow codes: which of the two buttons a point, a press or a hover names.
enum : int32_t { kNoArrow = 0, kUpperArrow = 1, kLowerArrow = 2 };

struct LittleArrowsData {
    uint8_t reserved0[4];
    uint8_t AcceptFocus;  // written by the host for UpDownArrows; stays 0 for LittleArrows
    uint8_t hasFocus;
    uint8_t reserved6[2];
    int32_t pressedArrow;  // the button held down by the mouse or a key flash
    int32_t drawnArrow;    // the arrow last drawn pressed while tracking
    uint32_t pressTick;    // tick clock (16 ms units) at the last mouse down
    uint8_t hoverArrow;    // under the pointer; kept only while the theme is open
    uint8_t reserved21[3];
};

static_assert(offsetof(LittleArrowsData, AcceptFocus) == 4, "the host reads AcceptFocus at offset 4");
static_assert(offsetof(LittleArrowsData, hasFocus) == 5, "hasFocus at offset 5");
static_assert(offsetof(LittleArrowsData, pressedArrow) == 8, "pressedArrow at offset 8");
static_assert(offsetof(LittleArrowsData, drawnArrow) == 12, "drawnArrow at offset 12");
static_assert(offsetof(LittleArrowsData, pressTick) == 16, "pressTick at offset 16");
static_assert(offsetof(LittleArrowsData, hoverArrow) == 20, "hoverArrow at offset 20");
static_assert(sizeof(LittleArrowsData) == 24, "both arrow classes keep 24 bytes");

// The data of an instance of either class (both find it through the LittleArrows offset).
inline LittleArrowsData* Data(ControlInstance instance) {
    return InstanceData<LittleArrowsData>(instance, LittleArrowsDefinition);
}

// One "Spin" handle for every instance of both classes.
extern theme::ClassTheme littleArrowsTheme;

// The handle the arrows are drawn themed with, or null for the classic form: while the
// class theme is open they draw themed and follow the pointer.
HTHEME_HANDLE DrawingTheme();

}  // namespace little_arrows
