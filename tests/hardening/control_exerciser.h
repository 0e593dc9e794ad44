// Drives every behaviour slot, property row and method of a placed control the way a
// careless or hostile host might, for tests that only ask "does it survive".
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "harness/declarations.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace hardening {

using harness::ParseDeclaration;
using ParsedDeclaration = harness::Declaration;

// Every host entry the plugin may bind, registration aside.
const std::vector<const char*>& HostEntryNames();

// Integer values a host may store in any field.
const std::vector<int32_t>& HostileIntegers();

// Makes the platform safe to drive blindly: pop-up menus dismissed at once, no key held,
// pauses recorded rather than slept.
void QuietPlatform();

// Calls every slot the class fills, with points inside, on the edges of and outside the control.
void ExerciseSlots(harness::EmulatedHost& host, harness::PlacedControl& control);

// Reads every property and writes each value of `values` (and a string, picture or null where
// the row holds a reference) through the row as the host would, releasing what it got back.
void ExerciseProperties(harness::EmulatedHost& host, harness::PlacedControl& control,
                        const std::vector<int32_t>& values);

// Gives back a string a property getter returned, as the host would.
void ReleaseRead(harness::EmulatedHost& host, const PropertyEntry& row, void* value);

// Calls every method (and assignment form) with each of `values` for its integer arguments.
void ExerciseMethods(harness::EmulatedHost& host, harness::PlacedControl& control,
                     const std::vector<int32_t>& values);

// One call of method row `index` (three-word rows when the host is old), with `value` for
// its integer arguments, and of its assignment form when it has one; what it returns and
// what it was given are released.
void CallMethodOnce(harness::EmulatedHost& host, harness::PlacedControl& control, uint32_t index, int32_t value);

// All of the above on a control of every registered class, placed, exercised and removed.
void ExerciseEveryClass(harness::EmulatedHost& host);

// The registered class names, read from the plugin itself.
std::vector<std::string> ClassNames(harness::EmulatedHost& host);

}  // namespace hardening
