// The host's 32-bit text-encoding values and the names the plugin gives some of them.
#pragma once

#include <stdint.h>

namespace text {

// Low 16 bits: the base encoding. High 16 bits: ignored, except for the direct code-page
// form (0xFFFF in the high half, the Windows code page in the low half) and UTF-8.
typedef uint32_t HostEncoding;

constexpr HostEncoding EncodingUnknown = 0xFFFF;    // nothing recorded; never converted
constexpr HostEncoding EncodingAscii = 0x600;       // 7-bit ASCII
constexpr HostEncoding EncodingUtf16 = 0x100;       // UTF-16, little-endian units
constexpr HostEncoding EncodingUtf8 = 0x08000100;   // UTF-8
constexpr HostEncoding EncodingUtf7 = 0x04000100;   // UTF-7: the Unicode base in format 1 << 26
// The two Japanese encodings without a Windows code page (base values).
constexpr HostEncoding EncodingIso2022Jp = 0x820;
constexpr HostEncoding EncodingEucJp = 0x920;

// Pseudo code pages of the two Japanese encodings Windows has no code page for; the
// system's code-page services are never called with them.
constexpr uint32_t CodePageEucJp = 900000;
constexpr uint32_t CodePageIso2022Jp = 900001;

// The UTF-16 family: every value from 0x100 to 0x1FF.
constexpr bool IsUtf16Family(HostEncoding e) { return e >= 0x100 && e <= 0x1FF; }

// The Unicode bases: 0x100 and its other versions 0x101 and 0x103.
constexpr bool IsUnicodeBase(uint32_t base) { return base == 0x100 || base == 0x101 || base == 0x103; }

// Text whose bytes are UTF-16 units: exactly the encodings the code-page table maps to code
// page 1200 (and reports usable, without asking the system), that is a Unicode base in
// neither the UTF-7 nor the UTF-8 format. The direct form of 1200 is not among them: the
// system rejects that code page. Whoever reads a length as units asks this.
constexpr bool IsUtf16Text(HostEncoding e) {
    return (e >> 16) != 0xFFFF && e != EncodingUtf7 && e != EncodingUtf8 && IsUnicodeBase(e & 0xFFFF);
}
// 0xFFFF0000 + code page.
constexpr HostEncoding DirectEncoding(uint32_t codePage) { return 0xFFFF0000u + (codePage & 0xFFFF); }

// UTF-16 code unit as the wide Windows calls take it.
#ifdef _WIN32
typedef wchar_t WideChar;
#else
typedef char16_t WideChar;
#endif
static_assert(sizeof(WideChar) == 2, "UTF-16 units are 16 bits");

}  // namespace text
