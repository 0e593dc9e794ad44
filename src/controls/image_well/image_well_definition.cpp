// Definition record of the ImageWell class.
#include "controls/image_well/image_well_callbacks.h"
#include "controls/image_well/image_well_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

PropertyEntry imageWellProperties[] = {
    {"Appearance", "Image", "Picture", 1, DIRECT_ACCESS, RowProc(image_well::SetImage),
     offsetof(ImageWellData, Image), nullptr, 0, nullptr},
};

// The callbacks find each event by its place here.
EventEntry imageWellEvents[] = {
    {"MouseDown(X As Integer, Y As Integer) As Boolean", 0},
    {"MouseDrag(X As Integer, Y As Integer)", 0},
    {"MouseUp(X As Integer, Y As Integer)", 0},
};

BehaviourTable imageWellBehaviour = {
    nullptr, image_well::Destruct, image_well::Redraw, image_well::MouseDown, image_well::MouseDrag,
    image_well::MouseUp, nullptr, nullptr, nullptr,
    support::OpenCallback, support::CloseCallback, nullptr, image_well::OffscreenRedraw,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    support::StateChangedCallback, nullptr, support::NativeHandleCallback,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

ControlDefinition ImageWellDefinition = {
    kDefinitionVersion, "ImageWell", 32, 0x1D8, 182, 183, 32, 32,
    imageWellProperties, 1, nullptr, 0, imageWellEvents, 3, &imageWellBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
