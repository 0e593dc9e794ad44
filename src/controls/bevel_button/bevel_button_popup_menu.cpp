#include "controls/bevel_button/bevel_button_popup_menu.h"

#include <string.h>

#include "controls/bevel_button/bevel_button_redraw.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "host/host_binding.h"
#include "support/nt_platform.h"
#include "text/text_conversion.h"

namespace bevel_button {
namespace {

// Owns a pop-up menu handle.
class PopupMenu {
public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    ~PopupMenu() {
        if (menu_) DestroyMenu(menu_);
    }
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    HMENU Get() const { return menu_; }

private:
    HMENU menu_;
};

// The row's text as a copy tagged with the host string's encoding.
text::StringRef RowText(HostString s) {
    text::StringRef copy;
    if (const char* bytes = host::StringGetCString(s)) copy.AssignBytes(bytes, host::TextByteLength(s, bytes));
    copy.SetEncoding(host::QORAGetStringEncoding(s));
    return copy;
}

// A row whose text cannot be copied or converted for want of memory keeps its place in the
// menu with an empty text, so the ids of the rows after it still match their indexes.
void AppendRow(HMENU menu, MenuRow row, UINT id, UINT checkedId) {
    if (row.isSeparator) {
        AppendMenuA(menu, MF_SEPARATOR, id, nullptr);
        return;
    }
    const UINT flags = id == checkedId ? MF_CHECKED : 0;
    const text::StringRef copy = RowText(row.text);
    if (support::IsNTPlatform()) {
        const text::StringRef wide = text::ToUtf16(copy);
        AppendMenuW(menu, flags, id, reinterpret_cast<LPCWSTR>(wide.WideChars()));
    } else {
        const text::StringRef narrow = text::ToSystemEncoding(copy);
        AppendMenuA(menu, flags, id, narrow.CString());
    }
}

}  // namespace

POINT MenuAnchor(const HostRect& bounds, int32_t hasMenu) {
    POINT anchor;
    if (hasMenu == HasMenu::MenuBelow) {
        anchor.x = bounds.left;
        anchor.y = bounds.bottom;
    } else {
        anchor.x = bounds.right;
        anchor.y = bounds.top;
    }
    return anchor;
}

void RunPopupMenu(ControlInstance instance, const HostRect& bounds) {
    BevelButtonData* data = Data(instance);
    UINT choice = 0;
    {
        PopupMenu menu;
        const UINT checkedId = static_cast<UINT>(data->MenuValue + static_cast<int32_t>(kFirstMenuId));
        // Row by row through the list as it stands, each taken by value before the host is
        // asked for its text.
        for (uint32_t i = 0; i < RowCount(data); ++i) AppendRow(menu.Get(), Row(data->rows, i), kFirstMenuId + i, checkedId);

        POINT anchor = MenuAnchor(bounds, data->HasMenu);
        HWND window = host::QORAGetWindowHandle(host::getControlWindow(instance));
        ClientToScreen(window, &anchor);
        choice = static_cast<UINT>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY, anchor.x, anchor.y, 0,
                                                  window, nullptr));
    }
    data->pressed = 0;
    DrawAtOnce(instance);
    if (choice >= kFirstMenuId) {
        data->MenuValue = static_cast<int16_t>(static_cast<uint16_t>((choice - kFirstMenuId) & 0xFFFF));
        FireAction(instance);
    }
}

}  // namespace bevel_button
