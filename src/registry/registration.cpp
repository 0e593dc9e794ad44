#include "registry/registration.h"

#include "host/host_binding.h"
#include "registry/control_definitions.h"

namespace {

const double kFirstFourWordMethodHost = 5.9;

// The three-word rows handed to hosts before 5.9, in static storage so that the rewrite
// cannot fail: the rows are known when the library is built. The host keeps reading them
// for the life of the library.
LegacyMethodEntry g_bevelButtonLegacyRows[kBevelButtonMethodCount];

// Copies words 0, 1 and 2 of each row into `rows` and hands those over instead. A table
// already in the old form (the entry run a second time) is left as it is.
void RewriteMethodTableForOldHost(ControlDefinition* definition, LegacyMethodEntry* rows) {
    const uint32_t count = definition->methodCount;
    if (count == 0 || !rows) return;  // nothing to copy: the table stays as it is
    if (definition->methods == reinterpret_cast<MethodEntry*>(rows)) return;
    const MethodEntry* source = definition->methods;
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].function = source[i].function;
        rows[i].assignFunction = source[i].assignFunction;
        rows[i].declaration = source[i].declaration;
    }
    definition->methods = reinterpret_cast<MethodEntry*>(rows);
}

}  // namespace

void RegisterDefinition(ControlDefinition* definition, LegacyMethodEntry* legacyRows) {
    // The registration entry is bound first, then the version is read; a host that does
    // not know the entry is asked for it once per definition.
    const bool canRegister = host::Offers(host::Entry::PluginRegisterControl);
    if (host::QORAGetQXVersion() < kFirstFourWordMethodHost) RewriteMethodTableForOldHost(definition, legacyRows);
    if (canRegister) host::PluginRegisterControl(definition);
}

void RegisterAllDefinitions() {
    struct Registered {
        ControlDefinition* definition;
        LegacyMethodEntry* legacyRows;  // room for the class's methods; null when it has none
    };
    const Registered order[] = {
        {&BevelButtonDefinition, g_bevelButtonLegacyRows},
        {&ChasingArrowsDefinition, nullptr},
        {&ProgressWheelDefinition, nullptr},
        {&LittleArrowsDefinition, nullptr},
        {&UpDownArrowsDefinition, nullptr},
        {&PlacardDefinition, nullptr},
        {&SeparatorDefinition, nullptr},
        {&PopupArrowDefinition, nullptr},
        {&DisclosureTriangleDefinition, nullptr},
        {&ImageWellDefinition, nullptr},
    };
    for (const Registered& r : order) RegisterDefinition(r.definition, r.legacyRows);
}
