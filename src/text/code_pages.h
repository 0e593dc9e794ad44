// Mapping of host encoding values to Windows code pages, and the system encoding.
#pragma once

#include <stdint.h>

#include "text/host_encoding.h"
#include "text/string_ref.h"

namespace text {

// Unicode forms of the Unicode bases: 0 UTF-16 (1200), 1 UTF-7 (65000), 2 UTF-8 (65001);
// EncodingUtf7 and EncodingUtf8 carry their form in their format bits.
// Writes the code page (0 when none) even when the result is false; true when usable.
bool CodePageForEncoding(HostEncoding encoding, int unicodeForm, uint32_t& codePage);

// Whether bytes below 0x80 are ASCII in encoding, so that pure 7-bit text in it may be
// relabelled instead of converted. False for EBCDIC, the stateful 7-bit encodings (UTF-7,
// ISO-2022-JP, ...) and the UTF-16 byte forms; true for encodings without a code page.
bool SevenBitBytesAreAscii(HostEncoding encoding);

// The ANSI code page in the direct form; the font name is not consulted.
HostEncoding FontEncoding(const StringRef& fontName);

// FontEncoding of "System", computed once.
HostEncoding SystemEncoding();

}  // namespace text
