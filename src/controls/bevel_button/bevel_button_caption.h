// The caption of a bevel button as Windows draws it: read from the host, converted for
// the wide functions on the NT family or for the narrow ones elsewhere, measured without
// its accelerator ampersands and drawn with them.
#pragma once

#include <windows.h>

#include <string>

#include "host/host_types.h"
#include "text/string_ref.h"

namespace bevel_button {

// The text with every accelerator ampersand dropped and each doubled one made single.
std::string StripAmpersands(const char* text, size_t n);
std::wstring StripAmpersands(const wchar_t* text, size_t n);

// The caption's text after the host has replaced its constant references, tagged with
// its host encoding; empty without a caption.
text::StringRef InterpretedCaption(HostString caption);

class CaptionText {
public:
    // Converts for the platform's text functions.
    explicit CaptionText(const text::StringRef& caption);

    // Width of the caption without its accelerator ampersands in the selected font.
    LONG Width(HDC dc) const;
    // Draws the caption on one line at the rectangle's top-left, unclipped, underlining
    // the accelerator.
    void Draw(HDC dc, RECT rect) const;

private:
    bool wide_;
    text::StringRef converted_;
};

}  // namespace bevel_button
