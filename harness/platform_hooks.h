// Interception of the system functions the plugin imports. The hooks are patched into
// the plugin module's import table when the emulated host loads it; each one calls the
// real function unless a test has asked for something else, and records what it saw.
// Each concern has a file of its own (gdi_hooks, null_dc_hooks, heap_hooks, clock_hooks,
// key_hooks, menu_hooks, version_hooks, message_box_hooks, debug_output_hooks,
// uxtheme_hooks), holding its hooks, their table and its part of the platform state.
#pragma once

#include "harness/clock_hooks.h"
#include "harness/debug_output_hooks.h"
#include "harness/gdi_hooks.h"
#include "harness/heap_hooks.h"
#include "harness/key_hooks.h"
#include "harness/menu_hooks.h"
#include "harness/message_box_hooks.h"
#include "harness/null_dc_hooks.h"
#include "harness/uxtheme_hooks.h"
#include "harness/version_hooks.h"

namespace harness {

// What every hook records and obeys, one part per concern.
struct PlatformState : GdiState,
                       NullDcState,
                       HeapState,
                       ClockState,
                       KeyState,
                       MenuState,
                       VersionState,
                       MessageBoxState,
                       DebugOutputState,
                       UxthemeState {};

PlatformState& Platform();
void ResetPlatform();

// Patches every hook into the module's import table.
void InstallPlatformHooks(HMODULE module);
// Patches only the library-loading hooks (LoadLibraryA, FreeLibrary, GetProcAddress,
// GetSystemDirectoryA), for a test executable that links the theme binding in.
void InstallLibraryHooks(HMODULE module);

}  // namespace harness
