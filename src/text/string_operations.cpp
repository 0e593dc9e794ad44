#include "text/string_operations.h"

#include <string.h>

#include "text/byte_compare.h"
#include "text/encoding_unification.h"

namespace text {
namespace {

int CompareRuns(const StringRef& a, const StringRef& b) {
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
    UnifyEncodings(&x, &y);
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
