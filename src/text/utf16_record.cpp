#include "text/utf16_record.h"

namespace text {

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
