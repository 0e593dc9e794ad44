// The checks every test ends with: the emulated host saw no misuse, and the plugin left
// no GDI object, theme handle or host reference behind.
#pragma once

#include "harness/emulated_host.h"

namespace test_common {

enum CleanHostCheck : unsigned {
    kNoHostErrors = 1u << 0,       // no unlock of a dead handle, no count below zero, ...
    kNoNullDcDrawing = 1u << 1,    // no drawing function called with a null DC
    kNoGdiErrors = 1u << 2,        // no delete of an unknown object and the like
    kThemeHandlesClosed = 1u << 3, // every theme handle closed as often as opened
    kGdiObjectsDeleted = 1u << 4,  // every pen, brush, font and region deleted
    kReferencesGivenBack = 1u << 5,  // the plugin holds no host reference
    // Errors a test brings about itself by releasing what a lockless host cannot keep alive.
    kToleratesUseOfReleasedValues = 1u << 6,
    // Every load of uxtheme.dll given back: only once the classes' last instances are gone.
    kThemeLibraryReleased = 1u << 7,

    // A test whose controls are still placed keeps their references and theme handles:
    // all but those checks.
    kWhileControlsPlaced = kNoHostErrors | kNoNullDcDrawing | kNoGdiErrors | kGdiObjectsDeleted,
    kEverything = kWhileControlsPlaced | kThemeHandlesClosed | kReferencesGivenBack,
};

// Adds a failure for each check of `checks` the host and the platform hooks contradict.
void ExpectCleanHost(harness::EmulatedHost& host, unsigned checks = kEverything);

// The checks of `checks` that need no host (null DC, GDI errors and objects, theme
// handles and library), for a test that has already destroyed its host.
void ExpectCleanPlatform(unsigned checks);

}  // namespace test_common
