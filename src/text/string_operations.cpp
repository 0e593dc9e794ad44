#include "text/string_operations.h"

#include <string.h>

#include "text/byte_compare.h"
#include "text/encoding_unification.h"

namespace text {
namespace {

int FoldAsciiUnit(unsigned unit) { return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit; }

// UTF-16 text compares unit by unit: a byte comparison would stop at the zero high byte
// of the first ASCII unit and fold bytes that are halves of other characters. A byte
// left over after the last whole unit (an odd length) counts as a unit of its own.
int CompareUnits(const StringRef& a, const StringRef& b) {
    if (a.Length() != b.Length()) return a.Length() > b.Length() ? 1 : -1;
    const auto* x = reinterpret_cast<const uint8_t*>(a.CString());
    const auto* y = reinterpret_cast<const uint8_t*>(b.CString());
    for (uint32_t i = 0; i < a.Length(); i += 2) {
        const bool whole = i + 1 < a.Length();
        unsigned ux = whole ? x[i] | x[i + 1] << 8 : x[i];
        unsigned uy = whole ? y[i] | y[i + 1] << 8 : y[i];
        int difference = FoldAsciiUnit(ux) - FoldAsciiUnit(uy);
        if (difference != 0) return difference < 0 ? -1 : 1;
    }
    return 0;
}

int CompareRuns(const StringRef& a, const StringRef& b) {
    if (IsUtf16Family(a.Encoding()) && IsUtf16Family(b.Encoding())) return CompareUnits(a, b);
    return CompareBytes(a.CString(), a.Length(), b.CString(), b.Length());
}

}  // namespace

int Compare(const StringRef& a, const StringRef& b) {
    if (a.Record() == b.Record()) return 0;
    HostEncoding ea = a.Encoding();
    HostEncoding eb = b.Encoding();
    if (ea == eb || ea == EncodingUnknown || eb == EncodingUnknown) return CompareRuns(a, b);
    StringRef x = a;
    StringRef y = b;
    // When one side cannot be converted the other may already be: compare the bytes as
    // the callers hold them, not one converted side against one original.
    if (UnifyEncodings(&x, &y) == EncodingUnknown) return CompareRuns(a, b);
    return CompareRuns(x, y);
}

StringRef Concat(const StringRef& a, const StringRef& b) {
    if (b.Length() == 0) return a;
    if (a.Length() == 0) return b;
    StringRef x = a;
    StringRef y = b;
    HostEncoding encoding = x.Encoding() == y.Encoding() ? CombineEncodings(x.Encoding(), y.Encoding(), false)
                                                         : UnifyEncodings(&x, &y);
    if (x.Length() > UINT32_MAX - y.Length()) return {};
    StringRef result;
    result.AssignBytes(nullptr, x.Length() + y.Length());
    if (result.IsEmpty()) return {};
    memcpy(result.MutableBytes(), x.CString(), x.Length());
    memcpy(result.MutableBytes() + x.Length(), y.CString(), y.Length());
    result.SetEncoding(encoding);
    return result;
}

StringRef AppendByte(const StringRef& source, uint8_t c) {
    uint32_t length = source.Length();
    if (length >= INT32_MAX) return {};
    StringRef result;
    result.AssignBytes(source.CString(), length + 1);  // the bytes and the terminator
    if (result.IsEmpty()) return {};
    *result.CharAt(static_cast<int32_t>(length)) = static_cast<char>(c);
    if (c < 0x80)
        result.SetEncoding(source.IsEmpty() ? EncodingAscii : CombineEncodings(source.Encoding(), EncodingAscii, false));
    return result;
}

}  // namespace text
