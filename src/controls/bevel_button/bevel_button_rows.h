// The pop-up menu's row list of a BevelButton and the methods that edit it. Row indices
// count from 0 and separators take indices too; no operation touches MenuValue or redraws.
#pragma once

#include <stdint.h>

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// The rows in menu order, in one block: this header, then room for `capacity` rows (a
// power of two) used as a ring, row 0 at `first`. The room doubles when it is full and
// halves when a quarter of it is used; an insertion or removal moves the rows on its
// shorter side. So reading or assigning any row, and adding or removing the first or the
// last one, cost the same at any length; an edit in the middle moves at most half the rows.
struct RowTable {
    uint32_t count;
    uint32_t capacity;
    uint32_t first;
    // Rows visited or moved by the operations on this list since its first row: the count
    // that shows what an operation costs, read by the tests of its growth and the benchmark.
    uint32_t steps;
};

// Row i (below the count) of the list, uncounted; good until the list changes.
inline MenuRow& Row(RowTable* table, uint32_t i) {
    return reinterpret_cast<MenuRow*>(table + 1)[(table->first + i) & (table->capacity - 1)];
}
inline uint32_t RowCount(const BevelButtonData* data) { return data->rows ? data->rows->count : 0; }

// The row with that index, or null (every negative index is missing). The pointer is good
// until the list changes.
MenuRow* RowAt(const BevelButtonData* data, int32_t index);
// Unlocks every row's text, first to last, and frees the list.
void FreeRows(BevelButtonData* data);

// Method rows.
void QORA_CALL DeleteAllRows(ControlInstance instance);
void QORA_CALL AddRow(ControlInstance instance, HostString text);
void QORA_CALL AddSeparator(ControlInstance instance);
void QORA_CALL RemoveRow(ControlInstance instance, int32_t row);
void QORA_CALL InsertRow(ControlInstance instance, int32_t row, HostString text);
HostString QORA_CALL ListRead(ControlInstance instance, int32_t row);  // caller owns a lock
void QORA_CALL ListAssign(ControlInstance instance, int32_t row, HostString text);

// Raises "OutOfBoundsException" in the host language when the host can make one.
void RaiseOutOfBounds();

}  // namespace bevel_button
