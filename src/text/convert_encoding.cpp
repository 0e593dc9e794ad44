#include "text/code_pages.h"
#include "text/text_conversion.h"

namespace text {
namespace {

bool IsUtf16Target(HostEncoding target) { return target != EncodingUtf8 && IsUtf16Family(target); }

// 7-bit bytes mean the same in every ASCII-based byte encoding, so such text is relabelled
// instead of converted. Not so in EBCDIC, nor in ISO-2022-JP or UTF-7, which are all 7-bit
// bytes whose escapes switch to other characters: their text always goes through the
// converters, on either side.
bool Relabels(const StringRef& source, HostEncoding from, HostEncoding target) {
    if (IsUtf16Target(target)) return false;
    if (from != EncodingAscii && !(source.IsAscii7() && SevenBitBytesAreAscii(from))) return false;
    return SevenBitBytesAreAscii(target);
}

}  // namespace

detail::ConversionCache detail::g_conversionCache;

void ForgetConversions() {
    detail::g_conversionCache.lastSource = StringRef();
    detail::g_conversionCache.sourceEncoding = EncodingUnknown;
    detail::g_conversionCache.lastResult = StringRef();
}

StringRef& ConvertEncoding(StringRef& destination, const StringRef& source, HostEncoding target) {
    HostEncoding from = source.Encoding();
    if (target == EncodingUnknown || source.IsEmpty() || from == EncodingUnknown || from == target) {
        destination = source;
        return destination;
    }
    detail::ConversionCache& cache = detail::g_conversionCache;
    // A hit needs the same record still carrying the tag it was converted from: a record
    // relabelled since then must be converted afresh.
    if (cache.lastSource.Record() == source.Record() && cache.sourceEncoding == from &&
        !cache.lastResult.IsEmpty() && cache.lastResult.Encoding() == target) {
        destination = cache.lastResult;
        return destination;
    }
    cache.lastSource = source;
    cache.sourceEncoding = from;
    if (Relabels(source, from, target)) {
        StringRef relabelled;
        relabelled.AssignBytes(source.CString(), source.Length());
        relabelled.SetEncoding(target);
        cache.lastResult = relabelled;
    } else {
        cache.lastResult = ConvertText(source, from, target);
    }
    destination = cache.lastResult;
    return destination;
}

}  // namespace text
