#include <limits.h>

#include "text/code_pages.h"
#include "text/platform/text_platform.h"
#include "text/text_conversion.h"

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

}  // namespace

StringRef ToUtf16(const StringRef& source) {
    HostEncoding encoding = source.Encoding();
    if (source.IsEmpty() || encoding == EncodingUtf16) return source;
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
    return ConvertEncoding(result, source, EncodingUtf16);
}

StringRef ToSystemEncoding(const StringRef& source) {
    static const HostEncoding target = FontEncoding(StringRef::FromCString("System", EncodingAscii));
    StringRef result;
    return ConvertEncoding(result, source, target);
}

}  // namespace text
