#include "text/utf16_record.h"

#include <limits.h>
#include <string.h>

#include "text/converter_output.h"
#include "text/host_encoding.h"
#include "text/platform/text_platform.h"
#include "text/string_pool.h"

namespace text {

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

StringRef NewUnits(uint32_t count) {
    if (count == 0 || count > (UINT32_MAX - kRecordHeaderSize - 3) / 2) return {};
    StringRef units;
    units.AssignBytes(nullptr, 2 * count + 1);  // the creation zeros give the zero unit
    units.SetLength(2 * count);
    return units;
}

bool HasZeroUnitAfterUnits(const StringRef& s) {
    const StringRecord* record = s.Record();
    if (!record) return true;
    const uint32_t end = record->length / 2 * 2 + 1;  // buffer offset right after the whole units
    return end + 1 < record->capacity && record->buffer[end] == 0 && record->buffer[end + 1] == 0;
}

}  // namespace text
