// Upper-casing of the Macintosh Roman character set (code page 10000), byte to byte.
#pragma once

#include <stdint.h>

namespace text {

extern const uint8_t (&UpperFoldTable)[256];

}  // namespace text
