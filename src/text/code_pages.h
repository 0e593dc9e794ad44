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

// How 7-bit bytes read in an encoding, so that 7-bit text may be relabelled instead of
// converted where it reads as the same characters on both sides.
enum class SevenBitReading {
    Ascii,              // every 7-bit byte is its ASCII character
    AsciiWithoutShifts, // ISO-2022 family: ASCII until an ESC, SO or SI byte switches sets
    AsciiWithoutPlus,   // UTF-7: ASCII until a '+' opens a run of base-64 units
    AsciiWithoutTilde,  // HZ: ASCII until a '~' escapes
    Never,              // EBCDIC, and the UTF-16 and UTF-32 byte forms
};
// Encodings without a code page read as ASCII.
SevenBitReading SevenBitReadingOf(HostEncoding encoding);

// Whether a and b name one code page (two spellings of it, such as a base and its direct
// form), in whose text any bytes read the same under either tag.
bool SameCodePage(HostEncoding a, HostEncoding b);

// The ANSI code page in the direct form; the font name is not consulted.
HostEncoding FontEncoding(const StringRef& fontName);

// FontEncoding of "System", computed once.
HostEncoding SystemEncoding();

}  // namespace text
