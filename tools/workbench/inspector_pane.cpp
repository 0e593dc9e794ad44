/*
 * Lays out a column of child windows in a parent and works the picked control through them. Create
 * must run first, as the other methods find the windows again by control id under parent_. Attach
 * then supplies a host and its controls, and Detach drops those pointers. Command routes each
 * notification: a pick refills the property and method boxes, while Store and Call go through
 * StoreValue and CallMethod and then read the values back. Positions in the boxes double as
 * indexes into controls_, the definition's tables and TextEncodings(), so the boxes must stay
 * unsorted.
 */
#include "inspector_pane.h"

#include <algorithm>

#include "workbench_protocol.h"
#include "method_calls.h"
#include "property_editing.h"
#include "tools/common/wide_text.h"

namespace workbench {
namespace {

using tools::Utf8;
using tools::Wide;

const int kRow = 24;

// The parent destroys the window along with itself, so callers may drop the returned handle.
// Labels pass -1 as id because nothing looks them up later.
HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y, int w, int h,
           int id, HFONT font) {
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // Standard controls start out with the system font, so each one has to be given the pane's
    // font.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The two messages are parameters so that the same loop serves list boxes (LB_) and combo boxes
// (CB_).
void Fill(HWND box, UINT reset, UINT add, const std::vector<std::string>& items) {
    SendMessageW(box, reset, 0, 0);
    // The wide string is a temporary that lives until SendMessageW returns; that is long enough,
    // since the box keeps its own copy.
    for (const std::string& item : items)
        SendMessageW(box, add, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
}

}  // namespace

void InspectorPane::Create(HWND parent, int x, int y, int width, HFONT font) {
    parent_ = parent;
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    Child(parent, L"STATIC", L"Control", SS_LEFT, x, y + 3, 60, 16, -1, font);
    // A combo box's height includes its dropped list, so 240 does not push the next row down; y
    // advances by the closed height.
    Child(parent, L"COMBOBOX", L"", list, x + 64, y, width - 64, 240, kPickId, font);
    y += kRow + 4;
    // LBS_NOTIFY is what makes the list send LBN_SELCHANGE, on which Command relies.
    // LBS_NOINTEGRALHEIGHT keeps the height at exactly 170, matching the step of 174 below.
    Child(parent, L"LISTBOX", L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, x, y,
          width, 170, kPropertiesId, font);
    y += 174;
    Child(parent, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, x, y, width - 64, 200,
          kValueId, font);
    // With x 0 and width 300 the value box spans 0 to 236 and the button 242 to 300, a gap of 6.
    Child(parent, L"BUTTON", L"Store", BS_PUSHBUTTON | WS_TABSTOP, x + width - 58, y, 58, 22, kStoreId, font);
    y += kRow + 2;
    Child(parent, L"STATIC", L"Texts in", SS_LEFT, x, y + 3, 60, 16, -1, font);
    HWND encodings = Child(parent, L"COMBOBOX", L"", list, x + 64, y, width - 64, 200, kEncodingId, font);
    std::vector<std::string> labels;
    for (const TextEncoding& e : TextEncodings()) labels.push_back(e.label);
    Fill(encodings, CB_RESETCONTENT, CB_ADDSTRING, labels);
    SendMessageW(encodings, CB_SETCURSEL, 0, 0);
    y += kRow + 8;
    Child(parent, L"STATIC", L"Method", SS_LEFT, x, y + 3, 60, 16, -1, font);
    Child(parent, L"COMBOBOX", L"", list | CBS_AUTOHSCROLL, x + 64, y, width - 64, 200, kMethodId, font);
    y += kRow + 2;
    Child(parent, L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, x, y, width - 64, 22, kArgumentsId, font);
    Child(parent, L"BUTTON", L"Call", BS_PUSHBUTTON | WS_TABSTOP, x + width - 58, y, 58, 22, kCallId, font);
    y += kRow + 2;
    // SS_NOPREFIX shows an ampersand in a reported text as it is instead of underlining the next
    // letter.
    Child(parent, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, x, y, width, 30, kOutcomeId, font);
    y += 36;
    Child(parent, L"BUTTON", L"Visual styles on (restarts the controls)", BS_AUTOCHECKBOX | WS_TABSTOP, x, y, width, 20,
          kThemedId, font);
}

void InspectorPane::Attach(harness::EmulatedHost* host, const std::vector<harness::PlacedControl*>& controls,
                           const std::vector<std::string>& names) {
    host_ = host;
    controls_ = controls;
    Fill(GetDlgItem(parent_, kPickId), CB_RESETCONTENT, CB_ADDSTRING, names);
    // Clears whatever the boxes still show of an earlier host's control.
    Pick(nullptr);
}

// The windows keep their old contents until the next Attach, but with picked_ null Store and Call
// do nothing, and with controls_ empty a choice in the list picks null.
void InspectorPane::Detach() {
    host_ = nullptr;
    controls_.clear();
    picked_ = nullptr;
}

void InspectorPane::Pick(harness::PlacedControl* control) {
    picked_ = control;
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    // Setting the selection by message sends no CBN_SELCHANGE, so this does not come back through
    // Command. A control that is not in the list, null included, clears the selection.
    SendMessageW(GetDlgItem(parent_, kPickId), CB_SETCURSEL, at == controls_.end() ? -1 : at - controls_.begin(), 0);
    std::vector<std::string> methods;
    if (control)
        for (uint32_t i = 0; i < control->Definition().methodCount; ++i)
            methods.push_back(control->Definition().methods[i].declaration);
    HWND methodBox = GetDlgItem(parent_, kMethodId);
    Fill(methodBox, CB_RESETCONTENT, CB_ADDSTRING, methods);
    SendMessageW(methodBox, CB_SETCURSEL, methods.empty() ? -1 : 0, 0);
    EnableWindow(GetDlgItem(parent_, kCallId), !methods.empty());
    // Must precede Refresh, which restores the selected row by index and would otherwise carry the
    // previous control's row over to this one.
    SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Refresh();
    ShowProperty();
    Report(control ? std::string(control->Definition().name) : "");
}

void InspectorPane::Refresh() {
    HWND list = GetDlgItem(parent_, kPropertiesId);
    // Refilling the list loses its selection and scroll position, so both are saved here and put
    // back afterwards.
    const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
    const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
    std::vector<std::string> rows;
    if (picked_) {
        const ControlDefinition& d = picked_->Definition();
        for (uint32_t i = 0; i < d.propertyCount; ++i) {
            const PropertyEntry& row = d.properties[i];
            rows.push_back(std::string(row.name) + " = " + ShownValue(*host_, *picked_, row) + "    (" + row.type +
                           ", " + row.group + ")");
        }
        // This row stands for no property: with a propertyCount of 0, SelectedProperty refuses its
        // index.
        if (rows.empty()) rows.push_back("(no properties)");
    }
    // Redrawing is off while the list is emptied and refilled, which avoids flicker; the list must
    // then be invalidated by hand once it is on again.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    Fill(list, LB_RESETCONTENT, LB_ADDSTRING, rows);
    SendMessageW(list, LB_SETCURSEL, selected, 0);
    SendMessageW(list, LB_SETTOPINDEX, top, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

const PropertyEntry* InspectorPane::SelectedProperty() const {
    if (!picked_) return nullptr;
    const LRESULT selected = SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_GETCURSEL, 0, 0);
    // LB_ERR is negative and means that no row is selected.
    if (selected < 0 || static_cast<uint32_t>(selected) >= picked_->Definition().propertyCount) return nullptr;
    return &picked_->Definition().properties[selected];
}

void InspectorPane::ShowProperty() {
    HWND value = GetDlgItem(parent_, kValueId);
    const PropertyEntry* row = SelectedProperty();
    Fill(value, CB_RESETCONTENT, CB_ADDSTRING, row ? ValueChoices(picked_->Definition().name, *row) : std::vector<std::string>());
    std::string current;
    if (row) {
        current = ShownValue(*host_, *picked_, *row);
        // Removes the quotes ShownValue puts around a text, so that storing the field unchanged
        // does not add them to the value: "abc" has 5 characters with its quotes, and substr(1, 3)
        // leaves abc.
        if (KindOf(*row) == PropertyKind::Text && current.size() >= 2 && current.front() == '"') current = current.substr(1, current.size() - 2);
        // Keeps the number alone: 3 (Center) becomes 3. Without a space, find gives npos and the
        // whole text stays.
        if (KindOf(*row) == PropertyKind::Integer) current = current.substr(0, current.find(' '));
    }
    SetWindowTextW(value, Wide(current).c_str());
    EnableWindow(value, row != nullptr);
    EnableWindow(GetDlgItem(parent_, kStoreId), row != nullptr);
}

void InspectorPane::Report(const std::string& text) { SetWindowTextW(GetDlgItem(parent_, kOutcomeId), Wide(text).c_str()); }

std::string InspectorPane::Text(int id) const {
    HWND window = GetDlgItem(parent_, id);
    // One extra character makes room for the terminator that GetWindowTextW writes; the resize
    // then cuts the string to the count copied, which excludes it.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, &text[0], static_cast<int>(text.size())));
    return Utf8(text);
}

bool InspectorPane::Themed() const { return SendMessageW(GetDlgItem(parent_, kThemedId), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void InspectorPane::SetThemed(bool themed) {
    SendMessageW(GetDlgItem(parent_, kThemedId), BM_SETCHECK, themed ? BST_CHECKED : BST_UNCHECKED, 0);
}

InspectorPane::Outcome InspectorPane::Command(int id, int code) {
    // CB_GETCURSEL gives -1 when nothing is selected; the maximum turns that into the first
    // encoding, so the index is never negative.
    const TextEncoding& encoding = TextEncodings()[std::max<LRESULT>(0, SendMessageW(GetDlgItem(parent_, kEncodingId), CB_GETCURSEL, 0, 0))];
    switch (id) {
        case kPickId:
            if (code == CBN_SELCHANGE) {
                const LRESULT index = SendMessageW(GetDlgItem(parent_, kPickId), CB_GETCURSEL, 0, 0);
                Pick(index >= 0 && static_cast<size_t>(index) < controls_.size() ? controls_[index] : nullptr);
            }
            return Outcome::Nothing;
        case kPropertiesId:
            if (code == LBN_SELCHANGE) ShowProperty();
            return Outcome::Nothing;
        case kStoreId: {
            const PropertyEntry* row = SelectedProperty();
            // A non-null row also means that picked_ is set, so the dereferences below need no
            // check of their own.
            if (code != BN_CLICKED || !row) return Outcome::Nothing;
            std::string entered = Text(kValueId), error;
            if (!StoreValue(*host_, *picked_, *row, entered, encoding, error)) {
                Report(error);
                return Outcome::Nothing;
            }
            Refresh();
            // The value is read back from the control rather than echoed from the field, so the
            // report shows what the control made of it.
            Report(std::string(row->name) + " = " + ShownValue(*host_, *picked_, *row));
            return Outcome::Changed;
        }
        case kCallId: {
            const LRESULT index = SendMessageW(GetDlgItem(parent_, kMethodId), CB_GETCURSEL, 0, 0);
            if (code != BN_CLICKED || !picked_ || index < 0 || static_cast<uint32_t>(index) >= picked_->Definition().methodCount)
                return Outcome::Nothing;
            std::string outcome;
            const bool called = CallMethod(*host_, *picked_, picked_->Definition().methods[index].declaration,
                                           Text(kArgumentsId), encoding, outcome);
            Report(outcome);
            // Runs after a refused call too; it rewrites only the property list and leaves the
            // reported outcome standing.
            Refresh();
            return called ? Outcome::Changed : Outcome::Nothing;
        }
        case kThemedId:
            // The automatic check box has already toggled when BN_CLICKED arrives, so Themed()
            // gives the new state to whoever handles Restart.
            return code == BN_CLICKED ? Outcome::Restart : Outcome::Nothing;
    }
    return Outcome::Nothing;
}

}  // namespace workbench
