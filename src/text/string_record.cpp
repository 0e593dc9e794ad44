#include "text/string_record.h"

#include "text/string_pool.h"

namespace text {

void Release(StringRecord* record) {
    if (!record) return;
    if (--record->referenceCount == 0) PoolFree(record, record->capacity + kRecordHeaderSize);
}

}  // namespace text
