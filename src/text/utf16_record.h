// UTF-16 text in a string record: its units, then a zero unit that still lies inside the
// record, so that WideChars can be handed to calls that read up to a terminating unit.
#pragma once

#include <stdint.h>

#include "text/string_ref.h"

namespace text {

// A record for count units (undefined until written) followed by a zero unit: created for
// 2 * count + 1 bytes and cut to 2 * count. Empty for 0 units or when no memory is left.
StringRef NewUnits(uint32_t count);

// The UTF-16 form of text read in codePage: text itself when its bytes already are units
// (code page 1200, or text tagged exactly EncodingUtf16), else a new record of its units
// with a zero unit after them; empty when the system decodes nothing.
StringRef UnitsOf(const StringRef& text, uint32_t codePage);

// Whether a zero unit follows the Length() / 2 whole units inside the record; true for the
// empty string.
bool HasZeroUnitAfterUnits(const StringRef& s);

}  // namespace text
