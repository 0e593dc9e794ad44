#include <limits.h>
#include <string.h>

#include "text/code_pages.h"
#include "text/japanese_converters.h"
#include "text/platform/text_platform.h"
#include "text/text_conversion.h"
#include "text/utf16_record.h"

namespace text {

StringRef ConvertText(const StringRef& source, HostEncoding from, HostEncoding to) {
    if (from == to) return source;
    uint32_t fromPage = 0;
    uint32_t toPage = 1200;  // EncodingUtf16, the usual target, needs no mapping
    bool fromUsable = CodePageForEncoding(from, 0, fromPage);
    bool toUsable = to == EncodingUtf16 || CodePageForEncoding(to, 0, toPage);
    if (!fromUsable || !toUsable) return {};

    // EUC-JP and ISO-2022-JP have no Windows code page: they go through Shift-JIS. The
    // caller's holder keeps the source alive; the Shift-JIS text is held here.
    StringRef shiftJis;
    const bool viaShiftJis = fromPage == CodePageEucJp || fromPage == CodePageIso2022Jp;
    if (viaShiftJis) {
        shiftJis = fromPage == CodePageEucJp ? EucJpToShiftJis(source) : Iso2022JpToShiftJis(source);
        fromPage = 932;
    }
    const StringRef& text = viaShiftJis ? shiftJis : source;
    if (toPage == CodePageEucJp || toPage == CodePageIso2022Jp) {
        if (fromPage != 932) return {};
        StringRef result = toPage == CodePageEucJp ? ShiftJisToEucJp(text) : ShiftJisToIso2022Jp(text);
        result.SetEncoding(to);
        return result;
    }

    StringRef units = UnitsOf(text, fromPage);
    if (units.IsEmpty()) return {};
    uint32_t unitCount = units.Length() / 2;

    if (toPage == 1200) {
        if (units.Encoding() != to) {
            // Tagging the caller's own UTF-16 record would change what its other holders
            // see; give the result a record of its own, with its zero unit.
            if (units.Record() == text.Record()) {
                units = NewUnits(unitCount);
                if (units.IsEmpty()) return {};
                memcpy(units.MutableBytes(), text.CString(), 2 * unitCount);
            } else {
                units.MutableBytes()[units.Length()] = 0;
            }
            units.SetEncoding(to);
        }
        return units;
    }

    if (unitCount > INT_MAX) return {};
    int count = static_cast<int>(unitCount);
    int size = platform::WideToMultiByte(toPage, units.CString(), count, nullptr, 0);
    if (size <= 0) return {};
    StringRef result;
    result.AssignBytes(nullptr, static_cast<uint32_t>(size));
    if (result.IsEmpty()) return {};
    int written = platform::WideToMultiByte(toPage, units.CString(), count, reinterpret_cast<char*>(result.MutableBytes()), size);
    if (written <= 0) return {};
    if (written < size) result.SetLength(static_cast<uint32_t>(written));
    result.SetEncoding(to);
    return result;
}

}  // namespace text
