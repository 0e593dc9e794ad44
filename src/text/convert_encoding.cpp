#include "text/text_conversion.h"

namespace text {
namespace {

// The last source that needed work and what was made for it. The source reference keeps
// its record alive, so a new record can never be taken for the cached one.
struct ConversionCache {
    StringRef lastSource;
    HostEncoding sourceEncoding = EncodingUnknown;  // the source's tag when it was converted
    StringRef lastResult;
};

ConversionCache& Cache() {
    // First use initialises it; the plugin is built with -fno-threadsafe-statics, which is safe
    // because the host calls the plugin on its one user-interface thread only.
    static ConversionCache cache;
    return cache;
}

bool IsUtf16Target(HostEncoding target) { return target != EncodingUtf8 && IsUtf16Family(target); }

// ISO-2022-JP is all 7-bit bytes, yet its escape sequences switch to two-byte JIS codes:
// its text must always go through the converters.
bool SevenBitMeansAscii(HostEncoding source) { return (source & 0xFFFF) != 0x820; }

}  // namespace

StringRef& ConvertEncoding(StringRef& destination, const StringRef& source, HostEncoding target) {
    HostEncoding from = source.Encoding();
    if (target == EncodingUnknown || source.IsEmpty() || from == EncodingUnknown || from == target) {
        destination = source;
        return destination;
    }
    ConversionCache& cache = Cache();
    // A hit needs the same record still carrying the tag it was converted from: a record
    // relabelled since then must be converted afresh.
    if (cache.lastSource.Record() == source.Record() && cache.sourceEncoding == from &&
        !cache.lastResult.IsEmpty() && cache.lastResult.Encoding() == target) {
        destination = cache.lastResult;
        return destination;
    }
    cache.lastSource = source;
    cache.sourceEncoding = from;
    if (!IsUtf16Target(target) && (from == EncodingAscii || (SevenBitMeansAscii(from) && source.IsAscii7()))) {
        // 7-bit bytes mean the same in every byte encoding: relabel, don't convert.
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
