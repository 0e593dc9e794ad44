/*
 * Paints the well and passes mouse events on to the control's handlers, with one picture held per
 * instance. Both redraw callbacks make a graphics lease and hand it to Draw, which turns the
 * instance data into a look for DrawImageWell. SetImage swaps the picture and its description,
 * then invalidates the control so that a later redraw shows them; Destruct gives back the last
 * picture.
 */
#include "controls/image_well/image_well_callbacks.h"

#include "controls/image_well/draw_image_well.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"
#include "support/host_locks.h"
#include "support/mouse_events.h"

namespace image_well {
namespace {



// Gives back the picture's description and lock, each only where the host could give it.
void ReleasePicture(ImageWellData& data) { support::ReleasePicture(data.Image); }

void Draw(ControlInstance instance, const support::GraphicsLease& lease) {
    if (!lease.Dc()) return;
    const ImageWellData& data = *Data(instance);
    // SetImage does not refill the description for a null picture, so the size here counts only
    // while Image is set; DrawImageWell skips the picture otherwise.
    const ImageWellLook look = {
        {data.Image, data.pictureDescription.width, data.pictureDescription.height, 0, host::drawPicturePrimitive},
        lease.DeviceShift()};
    DrawImageWell(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

}  // namespace

void QORA_CALL Destruct(ControlInstance instance) { ReleasePicture(*Data(instance)); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance, support::GraphicsLease(instance, graphics, support::kGivenOnly));
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance,
         support::GraphicsLease(instance, graphics, support::OffscreenBounds::kAsGiven, support::kGivenOnly));
}

// A disabled well returns false without firing; otherwise the handler's own result goes back to
// the host.
HostBoolean QORA_CALL MouseDown(ControlInstance instance, int32_t x, int32_t y, int32_t) {
    if (!host::QORAGetControlEnabled(instance)) return false;
    return support::FirePointEventWithResult(instance, Event(kMouseDownEvent), x, y);
}

void QORA_CALL MouseDrag(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseDragEvent), x, y);
}

void QORA_CALL MouseUp(ControlInstance instance, int32_t x, int32_t y) {
    support::FirePointEvent(instance, Event(kMouseUpEvent), x, y);
}

void QORA_CALL SetImage(ControlInstance instance, int32_t, HostObject picture) {
    ImageWellData& data = *Data(instance);
    // The new picture is locked before the old one is released: when the same picture is set
    // again, releasing first could drop its last lock.
    host::QORALockObject(picture);
    ReleasePicture(data);
    data.Image = picture;
    if (picture) host::lockPictureDescription(picture, &data.pictureDescription);
    host::QORAInvalidateControl(instance);
}

}  // namespace image_well
