// The caption of a bevel button as Windows draws it: read from the host, converted for
// the wide functions on the NT family or for the narrow ones elsewhere, measured without
// its accelerator ampersands and drawn with them.
#pragma once

#include <windows.h>

#include "host/host_types.h"
#include "text/string_ref.h"

namespace bevel_button {

// Writes the first n characters of text with every accelerator ampersand dropped and each
// doubled one made single to out (room for n; out may be text itself) and returns how many
// it wrote.
size_t StripAmpersands(const char* text, size_t n, char* out);
size_t StripAmpersands(const wchar_t* text, size_t n, wchar_t* out);

// The caption's text after the host has replaced its constant references, tagged with
// its host encoding; empty without a caption.
text::StringRef InterpretedCaption(HostString caption);

class CaptionText {
public:
    // The wide functions on the NT family, the narrow ones in the system encoding elsewhere.
    explicit CaptionText(const text::StringRef& caption);

    // Width of the caption without its accelerator ampersands in the selected font; 0 when
    // no room for the stripped copy of a long caption can be had.
    LONG Width(HDC dc) const;
    // Draws the caption on one line at the rectangle's top-left, unclipped, underlining
    // the accelerator.
    void Draw(HDC dc, RECT rect) const;

private:
    bool wide_;
    text::StringRef converted_;
};

}  // namespace bevel_button
