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

// Puts into one of the cache's slots a reference to what holder holds; the slot's old
// reference goes afterwards (holder may hold the very record).
void Keep(StringRecord*& slot, const StringRef& holder) {
    StringRecord* old = slot;
    slot = holder.Retain();
    Release(old);
}

}  // namespace

// Constant-initialised: all null.
detail::ConversionCache detail::g_conversionCache;

void ForgetConversions() {
    detail::ConversionCache& cache = detail::g_conversionCache;
    Keep(cache.lastSource, StringRef());
    cache.sourceEncoding = EncodingUnknown;
    Keep(cache.lastResult, StringRef());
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
    if (cache.lastSource == source.Record() && cache.sourceEncoding == from && cache.lastResult &&
        cache.lastResult->encoding == target) {
        destination = StringRef::Share(cache.lastResult);
        return destination;
    }
    Keep(cache.lastSource, source);
    cache.sourceEncoding = from;
    StringRef result;
    if (Relabels(source, from, target)) {
        result.AssignBytes(source.CString(), source.Length());
        result.SetEncoding(target);
    } else {
        result = ConvertText(source, from, target);
    }
    Keep(cache.lastResult, result);
    destination = result;
    return destination;
}

}  // namespace text
