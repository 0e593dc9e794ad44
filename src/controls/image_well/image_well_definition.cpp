// Definition record of the ImageWell class.
#include <stddef.h>

#include "controls/image_well/image_well_callbacks.h"
#include "controls/image_well/image_well_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/default_behaviour.h"
#include "support/mouse_events.h"

namespace {

using namespace image_well;
using registry::CountOf;

// Reads take the picture straight from its offset in the instance data, while writes go through
// SetImage, which keeps the lock and the description in step with it.
constexpr PropertyEntry kProperties[] = {
    registry::Appearance("Image", "Picture").Redrawn().ReadAt(offsetof(ImageWellData, Image)).Setter(SetImage),
};

// Not const, unlike the tables around it: the definition points at these rows, and Event() reads
// them through that pointer when a callback fires.
registry::EventRows<kEventRows> imageWellEvents = registry::MakeEventRows(support::kMouseEventDeclarations);

// Starts from the shared defaults, so a callback not replaced here, such as one for focus or keys,
// keeps its default entry.
constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.destruct = Destruct;
    b.redraw = Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.offscreenRedraw = OffscreenRedraw;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("ImageWell", sizeof(ImageWellData), host::kClassFlagsBits3_4_6_7_8,
                                                  182, 183, 32, 32);
    d.properties = kProperties;
    d.propertyCount = CountOf(kProperties);
    d.events = imageWellEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &kBehaviour;
    return d;
}();

}  // namespace

// A copy of the record built at compile time: data in the file, written by the host.
ControlDefinition ImageWellDefinition = kDefinition;
// Points at the writable copy, not at kDefinition, so that registration and Event() work on the
// same record.
const registry::RegisteredClass ImageWellClass = {&ImageWellDefinition, nullptr};
