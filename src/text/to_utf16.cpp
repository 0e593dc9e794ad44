#include <limits.h>
#include <string.h>

#include "text/code_pages.h"
#include "text/platform/text_platform.h"
#include "text/text_conversion.h"
#include "text/utf16_record.h"

namespace text {
namespace {

// UTF-8 to UTF-16 in one system call: n bytes never give more than n units, so a buffer
// of n + 1 units (with the terminator) needs no size query. Not cached.
StringRef Utf8ToUtf16(const StringRef& source) {
    uint32_t n = source.Length();
    if (n > INT_MAX / 2 - 1) return {};
    StringRef result;
    result.Allocate(2 * n + 1);
    if (result.IsEmpty()) return {};
    int units = platform::MultiByteToWide(65001, source.CString(), static_cast<int>(n + 1), result.MutableBytes(),
                                          static_cast<int>(n + 1));
    if (units <= 0) return {};
    result.SetLength(2 * static_cast<uint32_t>(units - 1));
    result.SetEncoding(EncodingUtf16);
    return result;
}

// UTF-16 text is shared where its record ends in a zero unit. A record that was made for
// exactly its bytes (a copy of host text, a joined string) has no room for one, and a
// caller that hands WideChars to a call reading up to the terminating unit would read past
// the record; such text gets a copy of its whole units that ends in one.
StringRef TerminatedUnits(const StringRef& source) {
    if (HasZeroUnitAfterUnits(source)) return source;
    const uint32_t count = source.Length() / 2;
    StringRef units = NewUnits(count);
    if (units.IsEmpty()) return {};
    memcpy(units.MutableBytes(), source.CString(), 2 * count);
    units.SetEncoding(EncodingUtf16);
    return units;
}

// The usual miss, a caption in a code page the system decodes: what ConvertEncoding and
// ConvertText do for it, without their other cases. The units go into the cache as
// ConvertEncoding would put them (the cache then holds the source and its result, even an
// empty one). False, with nothing done, for the other cases: text Windows has no code page
// for, which goes through the Japanese converters, and UTF-16 text in another tag.
bool ConvertsDirectly(const StringRef& source, HostEncoding from, StringRef& result) {
    uint32_t page = 0;
    if (!CodePageForEncoding(from, 0, page) || page == 1200 || page == CodePageEucJp || page == CodePageIso2022Jp)
        return false;
    result = UnitsOf(source, page);
    result.SetEncoding(EncodingUtf16);
    detail::ConversionCache& cache = detail::g_conversionCache;
    StringRecord* oldSource = cache.lastSource;
    StringRecord* oldResult = cache.lastResult;
    cache.lastSource = source.Retain();
    cache.sourceEncoding = from;
    cache.lastResult = result.Retain();
    Release(oldSource);
    Release(oldResult);
    return true;
}

}  // namespace

StringRef detail::ToUtf16Miss(const StringRef& source) {
    HostEncoding encoding = source.Encoding();
    if (source.IsEmpty()) return source;
    if (encoding == EncodingUtf16) return TerminatedUnits(source);
    if (encoding == EncodingUtf8) return Utf8ToUtf16(source);
    StringRef result;
    if (encoding == EncodingUnknown) {
        // Untagged text is read in the system encoding, just for this conversion.
        StringRef held = source;
        held.SetEncoding(SystemEncoding());
        ConvertEncoding(result, held, EncodingUtf16);
        held.SetEncoding(EncodingUnknown);
        return result;
    }
    if (!ConvertsDirectly(source, encoding, result)) ConvertEncoding(result, source, EncodingUtf16);
    return result;
}

StringRef ToSystemEncoding(const StringRef& source) {
    // First use initialises it; the plugin is built with -fno-threadsafe-statics, which is safe
    // because the host calls the plugin on its one user-interface thread only.
    static const HostEncoding target = FontEncoding(StringRef::FromCString("System", EncodingAscii));
    StringRef result;
    return ConvertEncoding(result, source, target);
}

}  // namespace text
