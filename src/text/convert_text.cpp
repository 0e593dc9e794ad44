#include <limits.h>
#include <string.h>

#include "text/code_pages.h"
#include "text/converter_output.h"
#include "text/japanese_converters.h"
#include "text/platform/text_platform.h"
#include "text/string_pool.h"
#include "text/text_conversion.h"
#include "text/utf16_record.h"

namespace text {
namespace {

// The UTF-16 form of text read in codePage: text itself when its bytes already are units
// (code page 1200, which every Unicode base in the UTF-16 format maps to, or text tagged
// exactly EncodingUtf16), else a new record of its units (with a zero unit after them).
// Code page 1200 is no MultiByteToWideChar code page: asking the system would fail.
// n bytes never give more than n units in any code page, so one call into room for n
// units does it, without asking for the size first; the record is cut to what came.
StringRef UnitsOf(const StringRef& text, uint32_t codePage) {
    if (text.IsEmpty()) return {};
    if (codePage == 1200 || text.Encoding() == EncodingUtf16) return text;
    if (text.Length() > INT_MAX / 2 - 1) return {};
    int length = static_cast<int>(text.Length());
    StringRef units = NewUnits(static_cast<uint32_t>(length));
    if (units.IsEmpty()) return {};
    int written = platform::MultiByteToWide(codePage, text.CString(), length, units.MutableBytes(), length);
    if (written <= 0) return {};
    if (written < length) {
        // Multibyte text gives fewer units than bytes: a long text gets a record of its
        // own size rather than keep the room of its worst case.
        const uint32_t bytes = 2 * static_cast<uint32_t>(written);
        if (2ull * length > StringPool::kKeepAbove && 2ull * length - bytes > OutputSlack(bytes)) {
            StringRef exact = NewUnits(static_cast<uint32_t>(written));
            if (!exact.IsEmpty()) {
                memcpy(exact.MutableBytes(), units.CString(), bytes);
                return exact;
            }
        }
        units.SetLength(bytes);
        units.MutableBytes()[bytes + 1] = 0;  // the high byte of the zero unit
    }
    return units;
}

}  // namespace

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
