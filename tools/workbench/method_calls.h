// Calling a control's methods from the inspector: a declaration's parameters and result
// read from its text, the user's arguments turned into the host's values, and the call
// made through the method row as the host makes it.
#pragma once

#include <string>
#include <vector>

#include "harness/declarations.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "property_editing.h"

namespace workbench {

using MethodSignature = harness::Declaration;
using harness::ParseDeclaration;

// Calls the method with the arguments, separated by commas (a text argument, the last one
// only, may hold commas); texts are carried in `encoding`, an interface argument is a new
// receiver of the host. Fills `outcome` with the result or the reason nothing was called.
bool CallMethod(harness::EmulatedHost& host, harness::PlacedControl& control, const std::string& declaration,
                const std::string& arguments, const TextEncoding& encoding, std::string& outcome);

}  // namespace workbench
