// The plugin's one export.
#include "host/host_binding.h"
#include "registry/definition_records.h"
#include "registry/registration.h"

extern "C" __declspec(dllexport) void QORA_CALL QORAPluginMain(HostResolver resolver) {
    host::SetResolver(resolver);
    if (resolver) {
        // Not bound through a cache: the resolver is asked each time the library is entered.
        const auto registerVersion =
            reinterpret_cast<host::RegisterPluginVersionEntry>(resolver(host::kRegisterPluginVersion));
        if (registerVersion) registerVersion(static_cast<int32_t>(kDefinitionVersion));
    }
    RegisterAllDefinitions();
}
