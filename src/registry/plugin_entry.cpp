// The plugin's one export.
#include "host/host_binding.h"
#include "registry/definition_records.h"
#include "registry/registration.h"

extern "C" __declspec(dllexport) void QORA_CALL QORAPluginMain(HostResolver resolver) {
    host::SetResolver(resolver);
    if (resolver) {
        typedef void(QORA_CALL * RegisterPluginVersionProc)(int32_t);
        RegisterPluginVersionProc registerVersion =
            reinterpret_cast<RegisterPluginVersionProc>(resolver("RegisterPluginVersion"));
        // The host hears version 9 before it gets the first definition; a host without this entry
        // is simply not told.
        if (registerVersion) registerVersion(static_cast<int32_t>(kDefinitionVersion));
    }
    // Also runs when the resolver is null.
    RegisterAllDefinitions();
}
