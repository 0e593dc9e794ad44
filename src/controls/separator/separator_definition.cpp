// Definition record of the Separator class.
#include "controls/separator/separator_callbacks.h"
#include "controls/separator/separator_data.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/default_behaviour.h"

namespace {

constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.construct = separator::Construct;
    b.destruct = separator::Destruct;
    b.redraw = separator::Redraw;
    b.offscreenRedraw = separator::OffscreenRedraw;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("Separator", sizeof(separator::SeparatorData),
                                                  host::kClassFlagsBits4_6_7, 180, 181, 64, 4);
    d.behaviour = &kBehaviour;
    return d;
}();

}  // namespace

// A copy of the record built at compile time: data in the file, written by the host.
ControlDefinition SeparatorDefinition = kDefinition;
const registry::RegisteredClass SeparatorClass = {&SeparatorDefinition, nullptr};
