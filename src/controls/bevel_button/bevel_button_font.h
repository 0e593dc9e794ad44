// The caption font of a bevel button.
#pragma once

#include <stdint.h>

#include "support/gdi_guards.h"

namespace bevel_button {

// The Windows face name for a font name of the host: the classic system and font names
// map to their Windows counterparts (letter case does not matter); any other name is
// returned unchanged.
const char* WindowsFaceName(const char* textFont);

struct CaptionFontSpec {
    const char* textFont;  // the host's font name
    int32_t textSize;      // 0: the built-in 12 pixels
    bool bold;
    bool italic;
    bool underline;
    int32_t charset;       // the host's Windows character set
};

// A new font for the caption (character height TextSize, or 12 when it is 0).
gdi::Font CreateCaptionFont(const CaptionFontSpec& spec);

}  // namespace bevel_button
