#pragma once

#include "registry/definition_records.h"

// Registers one definition with the host. For hosts older than 5.9 its method rows are
// first copied into `legacyRows` in their three-word form and those are handed over:
// `legacyRows` is static storage with room for `methodCount` rows (null for a class
// without methods), so the rewrite needs nothing at run time and cannot fail.
void RegisterDefinition(ControlDefinition* definition, LegacyMethodEntry* legacyRows);

// Registers the ten classes in their fixed order.
void RegisterAllDefinitions();
