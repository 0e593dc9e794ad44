// Definition records of the ChasingArrows and ProgressWheel classes: the same wheel
// under two names, sharing one behaviour table.
#include "controls/chasing_arrows/chasing_arrows_callbacks.h"
#include "controls/chasing_arrows/chasing_arrows_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/default_behaviour.h"

namespace {

constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.construct = chasing_arrows::Construct;
    b.destruct = chasing_arrows::Destruct;
    b.redraw = chasing_arrows::Redraw;
    b.idle = chasing_arrows::Idle;
    b.offscreenRedraw = chasing_arrows::OffscreenRedraw;
    return b;
}();

constexpr ControlDefinition Wheel(const char* name) {
    ControlDefinition d = registry::NewDefinition(name, sizeof(chasing_arrows::ChasingArrowsData),
                                                  host::kClassFlagsBits4_6_7, 178, 179, 16, 16);
    d.behaviour = &kBehaviour;
    return d;
}

constexpr ControlDefinition kChasingArrows = Wheel("ChasingArrows");
constexpr ControlDefinition kProgressWheel = Wheel("ProgressWheel");

}  // namespace

// Copies of the records built at compile time: data in the file, written by the host.
ControlDefinition ChasingArrowsDefinition = kChasingArrows;
ControlDefinition ProgressWheelDefinition = kProgressWheel;
const registry::RegisteredClass ChasingArrowsClass = {&ChasingArrowsDefinition, nullptr};
const registry::RegisteredClass ProgressWheelClass = {&ProgressWheelDefinition, nullptr};
