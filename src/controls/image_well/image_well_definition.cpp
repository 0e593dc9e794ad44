// Definition record of the ImageWell class.
#include <stddef.h>

#include "controls/image_well/image_well_callbacks.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

using namespace image_well;
using registry::CountOf;
using registry::Declares;

PropertyEntry imageWellProperties[] = {
    {"Appearance", "Image", "Picture", host::kRowRedrawnAfterStore, DIRECT_ACCESS, RowProc(SetImage),
     offsetof(ImageWellData, Image), nullptr, 0, nullptr},
};

constexpr const char* kEventDeclarations[] = {
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "MouseDrag(X As Integer, Y As Integer)",
    "MouseUp(X As Integer, Y As Integer)",
};
static_assert(CountOf(kEventDeclarations) == kEventRows, "one declaration per event row");
static_assert(Declares(kEventDeclarations[kMouseDownEvent], "MouseDown") &&
                  Declares(kEventDeclarations[kMouseDragEvent], "MouseDrag") &&
                  Declares(kEventDeclarations[kMouseUpEvent], "MouseUp"),
              "event rows in the order of image_well::EventRow");
registry::EventRows<kEventRows> imageWellEvents = registry::MakeEventRows(kEventDeclarations);

BehaviourTable imageWellBehaviour = [] {
    BehaviourTable b = {};
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = OffscreenRedraw;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    return b;
}();

}  // namespace

ControlDefinition ImageWellDefinition = [] {
    ControlDefinition d = registry::NewDefinition("ImageWell", sizeof(ImageWellData),
                                                  host::kClassFlagsBevelButtonAndImageWell, 182, 183, 32, 32);
    d.properties = imageWellProperties;
    d.propertyCount = CountOf(imageWellProperties);
    d.events = imageWellEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &imageWellBehaviour;
    return d;
}();
