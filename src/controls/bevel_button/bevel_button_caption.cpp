#include "controls/bevel_button/bevel_button_caption.h"

#include <string.h>

#include "host/host_binding.h"
#include "support/nt_platform.h"
#include "text/text_conversion.h"

namespace bevel_button {
namespace {

template <typename Char>
std::basic_string<Char> Strip(const Char* text, size_t n) {
    std::basic_string<Char> result;
    result.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (text[i] != Char('&')) {
            result.push_back(text[i]);
        } else if (i + 1 < n && text[i + 1] == Char('&')) {
            result.push_back(Char('&'));
            ++i;
        }
    }
    return result;
}

const UINT kCaptionFormat = DT_SINGLELINE | DT_NOCLIP;

// The units of UTF-16 text; a record's characters need not be 2-byte aligned.
std::wstring Units(const text::StringRef& utf16) {
    std::wstring units(utf16.Length() / 2, L'\0');
    if (!units.empty()) memcpy(&units[0], utf16.Utf16View(), units.size() * sizeof(wchar_t));
    return units;
}

}  // namespace

std::string StripAmpersands(const char* text, size_t n) { return Strip(text, n); }
std::wstring StripAmpersands(const wchar_t* text, size_t n) { return Strip(text, n); }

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

CaptionText::CaptionText(const text::StringRef& caption)
    : wide_(support::IsNTPlatform()), converted_(wide_ ? text::ToUtf16(caption) : text::ToSystemEncoding(caption)) {}

LONG CaptionText::Width(HDC dc) const {
    SIZE size = {0, 0};
    if (wide_) {
        const std::wstring units = Units(converted_);
        const std::wstring shown = StripAmpersands(units.c_str(), units.size());
        GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    } else {
        const std::string shown = StripAmpersands(converted_.CString(), converted_.Length());
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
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
