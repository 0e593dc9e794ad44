#include "controls/bevel_button/bevel_button_caption.h"

#include <string.h>

#include "host/host_binding.h"
#include "support/nt_platform.h"
#include "support/scratch_buffer.h"
#include "text/text_conversion.h"

namespace bevel_button {
namespace {

// Writing never overtakes reading, so out may be text.
template <typename Char>
size_t Strip(const Char* text, size_t n, Char* out) {
    size_t written = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] != Char('&')) {
            out[written++] = text[i];
        } else if (i + 1 < n && text[i + 1] == Char('&')) {
            out[written++] = Char('&');
            ++i;
        }
    }
    return written;
}

// Captions up to this many characters are stripped on the stack.
const size_t kLocalCaption = 128;

const UINT kCaptionFormat = DT_SINGLELINE | DT_NOCLIP;

}  // namespace

size_t StripAmpersands(const char* text, size_t n, char* out) { return Strip(text, n, out); }
size_t StripAmpersands(const wchar_t* text, size_t n, wchar_t* out) { return Strip(text, n, out); }

text::StringRef InterpretedCaption(HostString caption) {
    if (!caption) return {};
    HostString interpreted = host::PluginInterpretConstantValue(caption);
    const char* characters = host::StringText(interpreted);
    text::StringRef result;
    result.AssignBytes(characters, host::TextByteLength(interpreted, characters));
    result.SetEncoding(host::QORAGetStringEncoding(interpreted));
    host::ReleaseInterpretedValue(interpreted);
    return result;
}

// A conversion that cannot get memory gives an empty text: the button is drawn without its
// caption.
CaptionText::CaptionText(const text::StringRef& caption)
    : wide_(support::IsNTPlatform()), converted_(wide_ ? text::ToUtf16(caption) : text::ToSystemEncoding(caption)) {}

// When the heap refuses room for a long caption's stripped copy, the width is 0: the caption
// is placed as an empty one would be and still drawn, clipped to the button.
LONG CaptionText::Width(HDC dc) const {
    SIZE size = {0, 0};
    if (wide_) {
        // Copied first: a record's characters need not be 2-byte aligned.
        const size_t n = converted_.Length() / 2;
        support::ScratchBuffer<wchar_t, kLocalCaption> room;
        wchar_t* units = room.Room(n);
        if (!units || n == 0) return 0;
        memcpy(units, converted_.Utf16View(), n * sizeof(wchar_t));
        const size_t shown = StripAmpersands(units, n, units);
        GetTextExtentPoint32W(dc, units, static_cast<int>(shown), &size);
    } else {
        const size_t n = converted_.Length();
        support::ScratchBuffer<char, kLocalCaption> room;
        char* shown = room.Room(n);
        if (!shown || n == 0) return 0;
        GetTextExtentPoint32A(dc, shown, static_cast<int>(StripAmpersands(converted_.CString(), n, shown)), &size);
    }
    return size.cx;
}

void CaptionText::Draw(HDC dc, RECT rect) const {
    if (wide_)
        DrawTextW(dc, converted_.Utf16View(), static_cast<int>(converted_.Length() / 2), &rect, kCaptionFormat);
    else
        DrawTextA(dc, converted_.CString(), static_cast<int>(converted_.Length()), &rect, kCaptionFormat);
}

}  // namespace bevel_button
