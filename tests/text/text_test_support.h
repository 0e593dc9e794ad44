// Small helpers the text tests share: strings from bytes or UTF-16 text, and their
// contents read back (UTF-16 views into records are not 2-byte aligned).
#pragma once

#include <string.h>

#include <string>

#include "text/string_ref.h"

namespace texttest {

inline text::StringRef Tagged(const std::string& bytes, text::HostEncoding encoding = text::EncodingUnknown) {
    text::StringRef s;
    s.AssignBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    s.SetEncoding(encoding);
    return s;
}

inline text::StringRef Utf16(const std::u16string& units) {
    return Tagged(std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2), text::EncodingUtf16);
}

inline std::string Text(const text::StringRef& s) { return std::string(s.CString(), s.Length()); }

inline std::u16string Units(const text::StringRef& s) {
    std::u16string units(s.Length() / 2, u'\0');
    if (!units.empty()) memcpy(&units[0], s.CString(), units.size() * 2);
    return units;
}

// The unit at index of a UTF-16 view.
inline unsigned UnitAt(const text::WideChar* units, size_t index) {
    uint16_t unit;
    memcpy(&unit, reinterpret_cast<const char*>(units) + 2 * index, 2);
    return unit;
}

}  // namespace texttest
