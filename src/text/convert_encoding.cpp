#include "text/code_pages.h"
#include "text/text_conversion.h"

namespace text {
namespace {

bool IsUtf16Target(HostEncoding target) { return target != EncodingUtf8 && IsUtf16Family(target); }

bool HasAnyOf(const StringRef& text, char a, char b = 0, char c = 0) {
    const char* bytes = text.CString();
    for (uint32_t i = 0, n = text.Length(); i < n; ++i)
        if (bytes[i] == a || (b && bytes[i] == b) || (c && bytes[i] == c)) return true;
    return false;
}

// Whether text of 7-bit bytes reads as its ASCII characters in an encoding that reads
// them the given way.
bool ReadsAsAscii(SevenBitReading reading, const StringRef& text) {
    switch (reading) {
    case SevenBitReading::Ascii:
        return true;
    case SevenBitReading::AsciiWithoutShifts:
        return !HasAnyOf(text, 0x1B, 0x0E, 0x0F);
    case SevenBitReading::AsciiWithoutPlus:
        return !HasAnyOf(text, '+');
    case SevenBitReading::AsciiWithoutTilde:
        return !HasAnyOf(text, '~');
    case SevenBitReading::Never:
        break;
    }
    return false;
}

// 7-bit text is relabelled instead of converted exactly when its bytes read as the same
// characters in both encodings: both name one code page, or both read them as ASCII (text
// tagged EncodingAscii is ASCII by its tag). Into the UTF-16 family it is always converted.
bool Relabels(const StringRef& source, HostEncoding from, HostEncoding target) {
    if (IsUtf16Target(target)) return false;
    if (from != EncodingAscii && !source.IsAscii7()) return false;
    if (from != EncodingAscii && !ReadsAsAscii(SevenBitReadingOf(from), source)) return SameCodePage(from, target);
    return ReadsAsAscii(SevenBitReadingOf(target), source) || SameCodePage(from, target);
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
