// Instance data of the ImageWell class.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "host/host_types.h"
#include "host/picture_description.h"
#include "registry/control_definitions.h"

namespace image_well {

struct ImageWellData {
    uint32_t reserved;                      // never touched
    PictureDescription pictureDescription;  // filled for the current picture
    HostObject Image;                       // current picture or null; one lock held on it
};

static_assert(sizeof(ImageWellData) == 32, "the image well keeps 32 bytes per instance");

static_assert(offsetof(ImageWellData, pictureDescription) == 4, "picture description at 4");
static_assert(offsetof(ImageWellData, Image) == 28, "Image at 28, read directly by the host");

inline ImageWellData* Data(ControlInstance instance) {
    return InstanceData<ImageWellData>(instance, ImageWellDefinition);
}

}  // namespace image_well
