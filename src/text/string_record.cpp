/*
 * Frees by size, so capacity plus header must equal what MakeRecord allocated.
 */
#include "text/string_record.h"

#include "text/string_pool.h"

namespace text {

void FreeRecord(StringRecord* record) { PoolFree(record, record->capacity + kRecordHeaderSize); }

}  // namespace text
