#include "controls/bevel_button/bevel_button_rows.h"

#include <stdlib.h>

#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"

namespace bevel_button {
namespace {

// A new row holding one lock on text (none for a separator); null when out of memory, and
// then the row is simply not added: the menu shows the rows it has.
MenuRow* NewRow(HostString text, bool separator) {
    MenuRow* row = static_cast<MenuRow*>(calloc(1, sizeof(MenuRow)));
    if (!row) return nullptr;
    row->text = text;
    row->isSeparator = separator ? 1 : 0;
    host::QORALockString(text);
    return row;
}

void FreeRow(MenuRow* row) {
    support::ReleaseStringLock(row->text);
    free(row);
}

// Links row after the last of at most `limit` rows from the start (first when none).
void LinkRow(BevelButtonData* data, MenuRow* row, int32_t limit) {
    MenuRow** link = &data->rows;
    for (int32_t passed = 0; *link && passed < limit; ++passed) link = &(*link)->next;
    row->next = *link;
    *link = row;
}

void AppendRow(BevelButtonData* data, MenuRow* row) {
    MenuRow** link = &data->rows;
    while (*link) link = &(*link)->next;
    row->next = nullptr;
    *link = row;
}

}  // namespace

MenuRow* RowAt(const BevelButtonData* data, int32_t index) {
    if (index < 0) return nullptr;
    MenuRow* row = data->rows;
    for (int32_t i = 0; row && i < index; ++i) row = row->next;
    return row;
}

void FreeRows(BevelButtonData* data) {
    while (MenuRow* row = data->rows) {
        data->rows = row->next;
        FreeRow(row);
    }
}

void QORA_CALL DeleteAllRows(ControlInstance instance) { FreeRows(Data(instance)); }

void QORA_CALL AddRow(ControlInstance instance, HostString text) {
    if (MenuRow* row = NewRow(text, false)) AppendRow(Data(instance), row);
}

void QORA_CALL AddSeparator(ControlInstance instance) {
    if (MenuRow* row = NewRow(nullptr, true)) AppendRow(Data(instance), row);
}

void QORA_CALL RemoveRow(ControlInstance instance, int32_t index) {
    if (index < 0) return;
    MenuRow** link = &Data(instance)->rows;
    for (int32_t i = 0; *link && i < index; ++i) link = &(*link)->next;
    if (MenuRow* row = *link) {
        *link = row->next;
        FreeRow(row);
    }
}

void QORA_CALL InsertRow(ControlInstance instance, int32_t index, HostString text) {
    if (MenuRow* row = NewRow(text, false)) LinkRow(Data(instance), row, index);
}

HostString QORA_CALL ListRead(ControlInstance instance, int32_t index) {
    MenuRow* row = RowAt(Data(instance), index);
    if (!row) {
        RaiseOutOfBounds();
        return nullptr;
    }
    host::QORALockString(row->text);
    return row->text;
}

void QORA_CALL ListAssign(ControlInstance instance, int32_t index, HostString text) {
    MenuRow* row = RowAt(Data(instance), index);
    if (!row) return RaiseOutOfBounds();
    host::QORALockString(text);
    support::ReleaseStringLock(row->text);
    row->text = text;
}

void RaiseOutOfBounds() {
    HostObject exception = host::PluginNewInstance("OutOfBoundsException");
    if (!exception) return;
    host::RuntimeRaiseException(exception);
    host::QORAUnlockObject(exception);
}

}  // namespace bevel_button
