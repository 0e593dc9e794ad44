// Values the host hands to the controls' callbacks and reads in their definitions, by
// name. The values of enumerated properties are named in registry/named_values.h, beside
// their meanings.
#pragma once

#include <stdint.h>

namespace host {

// ---- Keys ---------------------------------------------------------------------------------

// Character codes the host passes to the key-down callbacks.
enum KeyCharacter : int32_t { kReturnKey = 13, kUpArrowKey = 30, kDownArrowKey = 31, kSpaceKey = 32 };

// ---- Definition records -------------------------------------------------------------------

// Class flags: bit sets the host interprets; each class hands over the one it always has.
const uint32_t kClassFlagsPlain = 0xD0;
const uint32_t kClassFlagsPlacard = 0x158;
const uint32_t kClassFlagsBevelButtonAndImageWell = 0x1D8;

// Property row flags.
const uint32_t kRowFlagsNone = 0;
const uint32_t kRowRedrawnAfterStore = 1;  // the host redraws the control after storing

}  // namespace host
