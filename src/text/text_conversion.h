// Conversion of strings between host encodings through the system's code-page services
// (and the Japanese converters for EUC-JP and ISO-2022-JP).
#pragma once

#include "text/host_encoding.h"
#include "text/string_ref.h"

namespace text {

// text in encoding from turned into encoding to; empty on failure.
StringRef ConvertText(const StringRef& text, HostEncoding from, HostEncoding to);

// destination = source's text in target: the source itself when nothing needs doing, a
// converted record (one-entry cache keyed by record identity), or empty on failure.
StringRef& ConvertEncoding(StringRef& destination, const StringRef& source, HostEncoding target);

// Empty, or text tagged exactly EncodingUtf16 (for Utf16View / WideChars).
// Text tagged EncodingUnknown is read as text in the system encoding.
StringRef ToUtf16(const StringRef& source);

// Bytes for the ANSI Windows calls, read with CString.
StringRef ToSystemEncoding(const StringRef& source);

}  // namespace text
