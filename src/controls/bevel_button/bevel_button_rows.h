// The pop-up menu's row list of a BevelButton and the methods that edit it. Row indices
// count from 0 and separators take indices too; no operation touches MenuValue or redraws.
#pragma once

#include <stdint.h>

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// The row with that index, or null (every negative index is missing).
MenuRow* RowAt(const BevelButtonData* data, int32_t index);
// Unlocks every row's text and frees the rows, first to last.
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
