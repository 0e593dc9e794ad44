#include "controls/bevel_button/bevel_button_rows.h"

#include <stdlib.h>

#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"

namespace bevel_button {
namespace {

const uint32_t kFewestRows = 4;

// Moves the list into a block with room for `capacity` rows (a power of two, at least its
// count), row 0 first. False when there is no memory for it; the list is then as it was.
bool MoveRows(BevelButtonData* data, uint32_t capacity) {
    RowTable* old = data->rows;
    const uint32_t count = old ? old->count : 0;
    if (capacity > (0x7FFFFFFF - sizeof(RowTable)) / sizeof(MenuRow)) return false;
    RowTable* table = static_cast<RowTable*>(malloc(sizeof(RowTable) + capacity * sizeof(MenuRow)));
    if (!table) return false;
    table->count = count;
    table->capacity = capacity;
    table->first = 0;
    table->steps = old ? old->steps + count : 0;
    if (old) {
        for (uint32_t i = 0; i < count; ++i) Row(table, i) = Row(old, i);
        free(old);
    }
    data->rows = table;
    return true;
}

// Makes room for one more row; false (the list unchanged) when out of memory.
bool RoomForOne(BevelButtonData* data) {
    const RowTable* table = data->rows;
    if (table && table->count < table->capacity) return true;
    return MoveRows(data, table ? table->capacity * 2 : kFewestRows);
}

// Puts row at index (at most the count) into a list that has room for it, moving the
// rows before it one place towards the front or those after it one towards the back.
void PutRow(BevelButtonData* data, uint32_t index, MenuRow row) {
    RowTable* table = data->rows;
    if (index < table->count - index) {
        table->first = (table->first - 1) & (table->capacity - 1);
        for (uint32_t i = 0; i < index; ++i) Row(table, i) = Row(table, i + 1);
        table->steps += index + 1;
    } else {
        for (uint32_t i = table->count; i > index; --i) Row(table, i) = Row(table, i - 1);
        table->steps += table->count - index + 1;
    }
    ++table->count;
    Row(table, index) = row;
}

// A text row (or a separator, with no text) that gets index `index`, clamped to the list.
// Out of memory, nothing is added and no lock is taken: the menu shows the rows it has.
void AddRowAt(ControlInstance instance, int32_t index, HostString text, bool separator) {
    BevelButtonData* data = Data(instance);
    if (!RoomForOne(data)) return;
    const uint32_t count = data->rows->count;
    const uint32_t at = index <= 0 ? 0 : static_cast<uint32_t>(index) >= count ? count : static_cast<uint32_t>(index);
    MenuRow row = {text, static_cast<uint8_t>(separator ? 1 : 0)};
    host::QORALockString(text);
    PutRow(data, at, row);
}

// Takes the row at index (which exists) out of the list and gives it back, closing the gap
// from the shorter side. A list down to a quarter of its room moves to a block of half the
// size when there is memory for one.
MenuRow TakeRow(BevelButtonData* data, uint32_t index) {
    RowTable* table = data->rows;
    const MenuRow row = Row(table, index);
    const uint32_t after = table->count - index - 1;
    if (index < after) {
        for (uint32_t i = index; i > 0; --i) Row(table, i) = Row(table, i - 1);
        table->first = (table->first + 1) & (table->capacity - 1);
        table->steps += index + 1;
    } else {
        for (uint32_t i = index; i < table->count - 1; ++i) Row(table, i) = Row(table, i + 1);
        table->steps += after + 1;
    }
    --table->count;
    if (table->capacity > kFewestRows && table->count <= table->capacity / 4) MoveRows(data, table->capacity / 2);
    return row;
}

}  // namespace

MenuRow* RowAt(const BevelButtonData* data, int32_t index) {
    RowTable* table = data->rows;
    if (!table || index < 0 || static_cast<uint32_t>(index) >= table->count) return nullptr;
    ++table->steps;
    return &Row(table, static_cast<uint32_t>(index));
}

// The list leaves the instance before the first text is unlocked, so the instance never
// names a row that is gone.
void FreeRows(BevelButtonData* data) {
    RowTable* table = data->rows;
    if (!table) return;
    data->rows = nullptr;
    for (uint32_t i = 0; i < table->count; ++i) support::ReleaseStringLock(Row(table, i).text);
    free(table);
}

void QORA_CALL DeleteAllRows(ControlInstance instance) { FreeRows(Data(instance)); }

void QORA_CALL AddRow(ControlInstance instance, HostString text) { AddRowAt(instance, INT32_MAX, text, false); }

void QORA_CALL AddSeparator(ControlInstance instance) { AddRowAt(instance, INT32_MAX, nullptr, true); }

void QORA_CALL InsertRow(ControlInstance instance, int32_t index, HostString text) {
    AddRowAt(instance, index, text, false);
}

void QORA_CALL RemoveRow(ControlInstance instance, int32_t index) {
    BevelButtonData* data = Data(instance);
    if (!RowAt(data, index)) return;
    support::ReleaseStringLock(TakeRow(data, static_cast<uint32_t>(index)).text);
}

HostString QORA_CALL ListRead(ControlInstance instance, int32_t index) {
    const MenuRow* row = RowAt(Data(instance), index);
    if (!row) {
        RaiseOutOfBounds();
        return nullptr;
    }
    HostString text = row->text;
    host::QORALockString(text);
    return text;
}

// The new text is locked before the old one is let go, so assigning a row its own text
// keeps it alive.
void QORA_CALL ListAssign(ControlInstance instance, int32_t index, HostString text) {
    MenuRow* row = RowAt(Data(instance), index);
    if (!row) return RaiseOutOfBounds();
    host::QORALockString(text);
    const HostString old = row->text;
    row->text = text;
    support::ReleaseStringLock(old);
}

void RaiseOutOfBounds() {
    HostObject exception = host::PluginNewInstance("OutOfBoundsException");
    // When the host cannot make the exception, ListRead still returns null and ListAssign changes
    // nothing.
    if (!exception) return;
    host::RuntimeRaiseException(exception);
    host::QORAUnlockObject(exception);
}

}  // namespace bevel_button
