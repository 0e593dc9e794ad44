#include "text/encoding_unification.h"

#include "text/assertion_report.h"
#include "text/text_conversion.h"

namespace text {
namespace {

bool IsAsciiOrUtf8(HostEncoding e) { return e == EncodingAscii || e == EncodingUtf8; }

// Where two encodings cannot share bytes: UTF-16 when one side is UTF-16 and neither is
// UTF-8, UTF-8 otherwise.
HostEncoding CommonTarget(HostEncoding a, HostEncoding b) {
    bool utf16 = a == EncodingUtf16 || b == EncodingUtf16;
    bool utf8 = a == EncodingUtf8 || b == EncodingUtf8;
    return utf16 && !utf8 ? EncodingUtf16 : EncodingUtf8;
}

// Converts s to target in place; false (s unchanged) when that gives no text.
bool ConvertInPlace(StringRef& s, HostEncoding target) {
    StringRef converted;
    ConvertEncoding(converted, s, target);
    if (converted.Length() == 0) return false;
    s = converted;
    return true;
}

}  // namespace

HostEncoding CombineEncodings(HostEncoding a, HostEncoding b, bool force) {
    if (a == b) return a;
    if (IsAsciiOrUtf8(a) && IsAsciiOrUtf8(b)) return EncodingUtf8;
    if (a == EncodingAscii && !IsUtf16Family(b)) return b;
    if (b == EncodingAscii && !IsUtf16Family(a)) return a;
    if (!force) return EncodingUnknown;
    return CommonTarget(a, b);
}

HostEncoding UnifyEncodings(StringRef* s1, StringRef* s2) {
    if (!s1 || !s2) {
        ReportAssertion("s1 and s2", kEncodingModule, 1239);
        return EncodingUnknown;
    }
    if (s1->IsEmpty()) return s2->Encoding();  // EncodingAscii when s2 is empty too
    if (s2->IsEmpty()) return s1->Encoding();
    HostEncoding e1 = s1->Encoding();
    HostEncoding e2 = s2->Encoding();
    if (e1 == e2) return e1;
    if (e1 == EncodingUnknown || e2 == EncodingUnknown) return EncodingUnknown;
    HostEncoding combined = CombineEncodings(e1, e2, false);
    if (combined != EncodingUnknown) return combined;
    HostEncoding target = CommonTarget(e1, e2);
    if (e1 != target && !ConvertInPlace(*s1, target)) return EncodingUnknown;
    if (e2 != target && !ConvertInPlace(*s2, target)) return EncodingUnknown;
    return target;
}

}  // namespace text
