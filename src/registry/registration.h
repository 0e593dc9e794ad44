#pragma once

#include "registry/definition_builder.h"

// Registers one class with the host. For hosts older than 5.9 the definition's method rows
// are first replaced by the class's rows in their three-word form, which are built with
// the library: the step needs nothing at run time and cannot fail.
void RegisterDefinition(const registry::RegisteredClass& entry);

// Registers every class of control_definitions.h in its order.
void RegisterAllDefinitions();
