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

// Class flags: bit sets that the host interprets and the plugin never reads; each class
// hands over the one it always has. What a bit does is the host's to say, so the three
// sets the classes use are named by the bits they hold.
const uint32_t kClassFlagsBits4_6_7 = 0xD0;
const uint32_t kClassFlagsBits3_4_6_8 = 0x158;
const uint32_t kClassFlagsBits3_4_6_7_8 = 0x1D8;
static_assert(kClassFlagsBits4_6_7 == (1u << 4 | 1u << 6 | 1u << 7) &&
                  kClassFlagsBits3_4_6_8 == (1u << 3 | 1u << 4 | 1u << 6 | 1u << 8) &&
                  kClassFlagsBits3_4_6_7_8 == (1u << 3 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8),
              "each set holds the bits its name gives");

// Property row flags.
const uint32_t kRowFlagsNone = 0;
const uint32_t kRowRedrawnAfterStore = 1;  // the host redraws the control after storing

}  // namespace host
