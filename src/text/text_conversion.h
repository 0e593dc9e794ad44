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

namespace detail {

// The one-entry cache of ConvertEncoding: the last source that needed work, its tag when it
// was converted, and what was made for it. The cache owns one reference to each record (or
// holds null); the source reference keeps its record alive, so a new record can never be
// taken for the cached one. Plain pointers, not holders: the cache has no destructor, so
// none is registered with the C runtime's exit list (the plugin has none of its own, and
// msvcrt's would run it after FreeLibrary). ForgetConversions gives the references back
// when the library unloads; at process exit the heap goes with the process.
struct ConversionCache {
    StringRecord* lastSource = nullptr;
    HostEncoding sourceEncoding = EncodingUnknown;
    StringRecord* lastResult = nullptr;
};
extern ConversionCache g_conversionCache;

// ToUtf16 of what the cache does not hold.
StringRef ToUtf16Miss(const StringRef& source);

}  // namespace detail

// Empty, or text tagged exactly EncodingUtf16 (for Utf16View / WideChars).
// Text tagged EncodingUnknown is read as text in the system encoding. The hit of the
// conversion cache is checked here, inline (a caption is converted several times during
// one redraw); UTF-8 text never hits, it takes its direct path every time.
inline StringRef ToUtf16(const StringRef& source) {
    const detail::ConversionCache& cache = detail::g_conversionCache;
    const StringRecord* record = source.Record();
    StringRecord* result = cache.lastResult;
    if (record && record == cache.lastSource && record->encoding == cache.sourceEncoding && result &&
        result->encoding == EncodingUtf16 && record->encoding != EncodingUtf8)
        return StringRef::Share(result);
    return detail::ToUtf16Miss(source);
}

// Empties the conversion cache: nothing of the text code is held any more afterwards.
void ForgetConversions();

// Bytes for the ANSI Windows calls, read with CString.
StringRef ToSystemEncoding(const StringRef& source);

}  // namespace text
