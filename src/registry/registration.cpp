#include "registry/registration.h"

#include <stdlib.h>

#include "host/host_binding.h"
#include "registry/control_definitions.h"

namespace {

const double kFirstFourWordMethodHost = 5.9;

// Hosts before 5.9 read three-word method rows. The new table stays with the host for
// the life of the library and is never freed.
void RewriteMethodTableForOldHost(ControlDefinition* definition) {
    const uint32_t count = definition->methodCount;
    if (count == 0) return;  // nothing to copy: the null table stays (no zero-byte block)
    LegacyMethodEntry* rows = static_cast<LegacyMethodEntry*>(malloc(count * sizeof(LegacyMethodEntry)));
    if (!rows) return;  // keep the original rows rather than hand the host a null table
    const MethodEntry* source = definition->methods;
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].function = source[i].function;
        rows[i].assignFunction = source[i].assignFunction;
        rows[i].declaration = source[i].declaration;
    }
    definition->methods = reinterpret_cast<MethodEntry*>(rows);
}

}  // namespace

void RegisterDefinition(ControlDefinition* definition) {
    // The registration entry is bound first, then the version is read; a host that does
    // not know the entry is asked for it once per definition.
    const bool canRegister = host::Offers(host::Entry::PluginRegisterControl);
    if (host::QORAGetQXVersion() < kFirstFourWordMethodHost) RewriteMethodTableForOldHost(definition);
    if (canRegister) host::PluginRegisterControl(definition);
}

void RegisterAllDefinitions() {
    ControlDefinition* const order[] = {
        &BevelButtonDefinition,  &ChasingArrowsDefinition, &ProgressWheelDefinition,      &LittleArrowsDefinition,
        &UpDownArrowsDefinition, &PlacardDefinition,       &SeparatorDefinition,          &PopupArrowDefinition,
        &DisclosureTriangleDefinition, &ImageWellDefinition,
    };
    for (ControlDefinition* definition : order) RegisterDefinition(definition);
}
