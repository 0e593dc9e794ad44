#pragma once

#include "registry/definition_records.h"

// Registers one definition with the host, rewriting its method table first for hosts
// older than 5.9.
void RegisterDefinition(ControlDefinition* definition);

// Registers the ten classes in their fixed order.
void RegisterAllDefinitions();
