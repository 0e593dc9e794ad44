// Definition record of the Separator class.
#include "controls/separator/separator_callbacks.h"
#include "controls/separator/separator_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

// Construct and Destruct are set as a pair because each instance loads the theme once and must
// release it once. The mouse slots stay null, so the separator takes no part in mouse handling.
BehaviourTable separatorBehaviour = [] {
    BehaviourTable b = {};
    b.construct = separator::Construct;
    b.destruct = separator::Destruct;
    b.redraw = separator::Redraw;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = separator::OffscreenRedraw;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    return b;
}();

}  // namespace

// Properties and events are not assigned, so they stay as NewDefinition leaves them; only the
// behaviour table is the separator's own.
ControlDefinition SeparatorDefinition = [] {
    ControlDefinition d =
        registry::NewDefinition("Separator", sizeof(separator::SeparatorData), host::kClassFlagsPlain, 180, 181, 64, 4);
    d.behaviour = &separatorBehaviour;
    return d;
}();
