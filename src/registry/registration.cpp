#include "registry/registration.h"

#include "host/host_binding.h"
#include "registry/control_definitions.h"

namespace {

const double kFirstFourWordMethodHost = 5.9;

}  // namespace

void RegisterDefinition(const registry::RegisteredClass& entry) {
    ControlDefinition* definition = entry.definition;
    // The registration entry is bound first, then the version is read; a host that does
    // not know the entry is asked for it once per definition.
    const bool canRegister = host::Offers(host::Entry::PluginRegisterControl);
    // The host keeps reading the old rows for the life of the library. Run again, the
    // entry finds the table in its old form already and hands it over as it is.
    if (host::QORAGetQXVersion() < kFirstFourWordMethodHost && entry.oldHostMethods)
        definition->methods = reinterpret_cast<const MethodEntry*>(entry.oldHostMethods);
    if (canRegister) host::PluginRegisterControl(definition);
}

void RegisterAllDefinitions() {
#define CLASSIC_CLASS_ADDRESS(name) &name##Class,
    const registry::RegisteredClass* const order[] = {CLASSIC_CONTROL_CLASSES(CLASSIC_CLASS_ADDRESS)};
#undef CLASSIC_CLASS_ADDRESS
    for (const registry::RegisteredClass* entry : order) RegisterDefinition(*entry);
}
