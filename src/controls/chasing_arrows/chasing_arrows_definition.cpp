// Definition records of the ChasingArrows and ProgressWheel classes: the same wheel
// under two names, sharing one behaviour table.
#include "controls/chasing_arrows/chasing_arrows_callbacks.h"
#include "controls/chasing_arrows/chasing_arrows_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

BehaviourTable chasingArrowsBehaviour = [] {
    // Slots not assigned below stay zero; the wheel supplies no mouse, key or focus callbacks.
    BehaviourTable b = {};
    b.construct = chasing_arrows::Construct;
    b.destruct = chasing_arrows::Destruct;
    b.redraw = chasing_arrows::Redraw;
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.idle = chasing_arrows::Idle;
    b.offscreenRedraw = chasing_arrows::OffscreenRedraw;
    b.stateChanged = support::StateChangedCallback;
    b.nativeHandle = support::NativeHandleCallback;
    return b;
}();

constexpr ControlDefinition Wheel(const char* name) {
    ControlDefinition d =
        registry::NewDefinition(name, sizeof(chasing_arrows::ChasingArrowsData), host::kClassFlagsPlain, 178, 179, 16, 16);
    // Only the address is kept, so both classes run the very same callbacks and a change to the
    // table reaches both.
    d.behaviour = &chasingArrowsBehaviour;
    return d;
}

}  // namespace

// The callbacks find instance data through this record for ProgressWheel too, so both records must
// keep the same data size and layout. Building both with Wheel ensures that.
ControlDefinition ChasingArrowsDefinition = Wheel("ChasingArrows");
ControlDefinition ProgressWheelDefinition = Wheel("ProgressWheel");
