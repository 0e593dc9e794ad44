// Byte-to-byte converters between Shift-JIS and EUC-JP / ISO-2022-JP, by JIS X 0208 row
// and cell arithmetic.
#pragma once

#include <stdint.h>

#include "text/jis_arithmetic.h"
#include "text/string_ref.h"

namespace text {

// ISO-2022-JP shift states.
enum JisShiftState { JisRoman = 0, JisKanji = 1, JisKatakana = 2 };

// Reads the rest of an escape sequence; afterEscape is the byte after ESC (or -1).
// Returns the shift state it selects.
int ParseJisEscape(const StringRecord* record, uint32_t& index, int afterEscape);

StringRef EucJpToShiftJis(const StringRef& source);
StringRef Iso2022JpToShiftJis(const StringRef& source);
StringRef ShiftJisToEucJp(const StringRef& source);
StringRef ShiftJisToIso2022Jp(const StringRef& source);

}  // namespace text
