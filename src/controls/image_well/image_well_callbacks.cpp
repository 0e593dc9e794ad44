#include "controls/image_well/image_well_callbacks.h"

#include "controls/image_well/draw_image_well.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_events.h"

namespace image_well {
namespace {

enum EventIndex { kMouseDownEvent, kMouseDragEvent, kMouseUpEvent };

ImageWellData& Data(ControlInstance instance) { return *InstanceData<ImageWellData>(instance, ImageWellDefinition); }

const EventEntry& Event(EventIndex index) { return ImageWellDefinition.events[index]; }

void ReleasePicture(ImageWellData& data) {
    if (!data.Image) return;
    host::unlockPictureDescription(data.Image);
    host::QORAUnlockObject(data.Image);
}

// Events see the point relative to the control's top-left corner.
struct RelativePoint {
    RelativePoint(ControlInstance instance, int32_t windowX, int32_t windowY) {
        const HostRect bounds = host::ControlBounds(instance);
        x = windowX - bounds.left;
        y = windowY - bounds.top;
    }
    int32_t x;
    int32_t y;
};

}  // namespace

void QORA_CALL Destruct(ControlInstance instance) { ReleasePicture(Data(instance)); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    DrawImageWell(graphics, Data(instance), host::ControlBounds(instance), false);
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    DrawImageWell(graphics, Data(instance), host::ControlBounds(instance), true);
}

HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    if (!host::QORAGetControlEnabled(instance)) return false;
    const RelativePoint point(instance, x, y);
    return support::AskPointEvent(instance, Event(kMouseDownEvent), point.x, point.y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    const RelativePoint point(instance, x, y);
    support::FirePointEvent(instance, Event(kMouseDragEvent), point.x, point.y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    const RelativePoint point(instance, x, y);
    support::FirePointEvent(instance, Event(kMouseUpEvent), point.x, point.y);
}

void QORA_CALL SetImage(ControlInstance instance, int32_t, HostObject picture) {
    ImageWellData& data = Data(instance);
    host::QORALockObject(picture);
    ReleasePicture(data);
    data.Image = picture;
    if (picture) host::lockPictureDescription(picture, &data.pictureDescription);
    host::QORAInvalidateControl(instance);
}

}  // namespace image_well
