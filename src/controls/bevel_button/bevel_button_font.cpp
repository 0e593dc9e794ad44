/*
 * Builds the caption's GDI font from the host's font settings. CreateCaptionFont gets the face
 * from WindowsFaceName, which searches a fixed table and falls back to the name it was given.
 */
#include "controls/bevel_button/bevel_button_font.h"

#include <string.h>

#include "text/string_operations.h"

namespace bevel_button {
namespace {

struct FaceMapping {
    const char* hostName;
    const char* windowsName;
};

// Looked up in this order; the first match wins.
const FaceMapping kFaceMappings[] = {
    {"System", "MS Sans Serif"},  {"SmallSystem", "MS Sans Serif"}, {"Application", "MS Sans Serif"},
    {"Geneva", "MS Sans Serif"},  {"Courier", "Courier New"},       {"Times", "Times New Roman"},
    {"Helvetica", "Arial"},       {"Osaka", "MS UI Gothic"},
};

// Needs a non-null, zero-terminated name, since strlen measures it.
text::StringRef AsciiName(const char* name) {
    text::StringRef s;
    s.AssignBytes(name, static_cast<uint32_t>(strlen(name)));
    s.SetEncoding(text::EncodingAscii);
    return s;
}

}  // namespace

// An unmatched name comes back as the caller's own pointer, so the result lives no longer than the
// argument.
const char* WindowsFaceName(const char* textFont) {
    const text::StringRef name = AsciiName(textFont);
    for (const FaceMapping& mapping : kFaceMappings)
        if (text::Compare(name, AsciiName(mapping.hostName)) == 0) return mapping.windowsName;
    return textFont;
}

gdi::Font CreateCaptionFont(const CaptionFontSpec& spec) {
    // Negative: a character height, as the host's font sizes are meant.
    const int height = spec.textSize != 0 ? static_cast<int>(0u - static_cast<uint32_t>(spec.textSize)) : -12;
    // Size 14 gives height -14. The negation is unsigned because negating the smallest int32_t as
    // a signed value would overflow.
    return gdi::Font(CreateFontA(height, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, spec.italic, spec.underline, 0,
                                 static_cast<DWORD>(spec.charset), 0, 0, 0, 0, WindowsFaceName(spec.textFont)));
}

}  // namespace bevel_button
