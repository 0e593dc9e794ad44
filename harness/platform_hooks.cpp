#include "harness/platform_hooks.h"

#include <stdlib.h>
#include <string.h>

namespace harness {
namespace {

PlatformState* g_state = new PlatformState();

bool EnvironmentSays(const char* name, const char* value) {
    const char* setting = getenv(name);
    return setting && strcmp(setting, value) == 0;
}

}  // namespace

// The reference stays valid across ResetPlatform(), which assigns into the same object instead of
// replacing it.
PlatformState& Platform() { return *g_state; }

void ResetPlatform() {
    *g_state = PlatformState();
    g_state->reportWindows9x = EnvironmentSays("CLASSIC_PLATFORM", "windows9x");
    g_state->uxthemeAbsent = EnvironmentSays("CLASSIC_UXTHEME", "absent");
    ForgetUxthemeModule();
}

// Every concern's hooks: the one place that says which are patched in.
void InstallPlatformHooks(HMODULE module) {
    const HookTable concerns[] = {GdiHooks(),     NullDcHooks(),     HeapHooks(),       ClockHooks(),
                                  VersionHooks(), UxthemeHooks(),    DebugOutputHooks(), KeyHooks(),
                                  MenuHooks(),    MessageBoxHooks()};
    for (const HookTable& table : concerns) InstallHooks(module, table);
}

void InstallLibraryHooks(HMODULE module) { InstallHooks(module, UxthemeHooks()); }

}  // namespace harness
