#include "controls/image_well/image_well_callbacks.h"

#include "controls/image_well/draw_image_well.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/host_locks.h"
#include "support/mouse_events.h"

namespace image_well {
namespace {

enum EventIndex { kMouseDownEvent, kMouseDragEvent, kMouseUpEvent };

ImageWellData& Data(ControlInstance instance) { return *InstanceData<ImageWellData>(instance, ImageWellDefinition); }

const EventEntry& Event(EventIndex index) { return ImageWellDefinition.events[index]; }

// Gives back the picture's description and lock, each only where the host could give it.
void ReleasePicture(ImageWellData& data) { support::ReleasePicture(data.Image); }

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
    return support::FireMouseDown(instance, Event(kMouseDownEvent), x, y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    support::FireMouseEvent(instance, Event(kMouseDragEvent), x, y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    support::FireMouseEvent(instance, Event(kMouseUpEvent), x, y);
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
