/*
 * Builds the inspector's child windows and carries the user's choices between them and the placed
 * controls. The windows hold the state: methods look them up by id under parent_ and ask for the
 * current row, which then serves as an index into the control's definition records, so Create must
 * run first and the lists must keep the records' order. Command receives the notifications, passes
 * stores and calls to the host, and has Refresh read the values back. Detach and Attach bracket a
 * restart of the controls; positions and property names are carried across it, because the control
 * pointers are not.
 */
#include "inspector_pane.h"

#include <string.h>

#include <algorithm>

#include "workbench_protocol.h"
#include "method_calls.h"
#include "property_editing.h"
#include "registry/class_notes.h"
#include "registry/member_notes.h"
#include "tools/common/wide_text.h"

namespace workbench {
namespace {

using tools::Utf8;
using tools::Wide;

const int kRow = 24;

// For a child window the menu parameter carries its id, by which GetDlgItem finds it later. Labels
// that are not looked up again get -1.
HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y, int w, int h,
           int id, HFONT font) {
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The message pair decides whether this fills a list box or a combo box. The boxes are created
// without a sort style, so item i becomes row i, which the index lookups depend on.
void Fill(HWND box, UINT reset, UINT add, const std::vector<std::string>& items) {
    SendMessageW(box, reset, 0, 0);
    for (const std::string& item : items)
        SendMessageW(box, add, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
}

// The widest of the texts in the box's font, with a margin: how far its list must reach
// so that no row is cut.
int WidestText(HWND box, const std::vector<std::string>& items) {
    HDC dc = GetDC(box);
    // A fresh device context has the system font selected, so without this the widths would be
    // those of another font. The previous font goes back in before the release.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::string& item : items) {
        const std::wstring text = Wide(item);
        SIZE size = {0, 0};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    // No items give 8, the margin alone.
    return widest + 8;
}

// Return in an edit of the pane clicks the button next to it: the edit's window procedure
// goes through this one, which finds the button and the procedure it replaced in the
// edit's properties.
const wchar_t kReplacedProc[] = L"ClassicControlsWorkbench.ReplacedProc";
const wchar_t kReturnButton[] = L"ClassicControlsWorkbench.ReturnButton";

LRESULT CALLBACK ReturnClicks(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC replaced = reinterpret_cast<WNDPROC>(GetPropW(edit, kReplacedProc));
    // Both messages of the key are swallowed but only WM_KEYDOWN clicks, so one press gives one
    // command. If WM_CHAR were passed on, a single-line edit would answer it with a beep.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_RETURN) {
        if (message == WM_KEYDOWN) {
            const int button = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(edit, kReturnButton)));
            // The edit may sit inside a combo box, so its direct parent is not necessarily the
            // window that owns the button. The root is used instead; GetDlgItem searches direct
            // children only, so the pane's parent has to be a top-level window.
            HWND top = GetAncestor(edit, GA_ROOT);
            SendMessageW(top, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(top, button)));
        }
        return 0;
    }
    // This is the last message a window gets, so the properties are removed here. The replaced
    // procedure was read at the top and can still be called below.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replaced));
        RemovePropW(edit, kReplacedProc);
        RemovePropW(edit, kReturnButton);
    }
    return CallWindowProcW(replaced, edit, message, wParam, lParam);
}

// Both properties are set before the procedure is exchanged, since ReturnClicks reads them from
// its first message on. A null edit, as EditOf gives on failure, is left alone.
void ReturnClicksButton(HWND edit, int button) {
    if (!edit) return;
    SetPropW(edit, kReturnButton, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(button)));
    SetPropW(edit, kReplacedProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReturnClicks));
}

// The edit inside a combo box with an edit.
HWND EditOf(HWND combo) {
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless the size is filled in.
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

}  // namespace

// Lays the windows out downwards, with y as the running top edge. The rows above the description
// take 28 + 164 + 26 + 32 + 26 + 26 + 36 + 22 + 24 = 384 pixels and the description gets the rest:
// a height of 600 leaves it 216. The height passed in must therefore exceed 384.
void InspectorPane::Create(HWND parent, int x, int y, int width, int height, HFONT font) {
    parent_ = parent;
    const int bottom = y + height;
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    Child(parent, L"STATIC", L"Control", SS_LEFT, x, y + 3, 60, 16, -1, font);
    // The height given to a combo box covers its dropped-down list, not just the closed field;
    // this holds for the 200s below too.
    Child(parent, L"COMBOBOX", L"", list, x + 64, y, width - 64, 240, kPickId, font);
    y += kRow + 4;
    // Rows wider than the list scroll sideways (Refresh sets how far).
    Child(parent, L"LISTBOX", L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP,
          x, y, width, 160, kPropertiesId, font);
    y += 164;
    // The box ends 64 pixels before the right edge and its button starts 58 before it, which
    // leaves a gap of 6.
    HWND value = Child(parent, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, x, y,
                       width - 64, 200, kValueId, font);
    ReturnClicksButton(EditOf(value), kStoreId);
    Child(parent, L"BUTTON", L"Store", BS_PUSHBUTTON | WS_TABSTOP, x + width - 58, y, 58, 22, kStoreId, font);
    y += kRow + 2;
    Child(parent, L"STATIC", L"Texts in", SS_LEFT, x, y + 3, 60, 16, -1, font);
    HWND encodings = Child(parent, L"COMBOBOX", L"", list, x + 64, y, width - 64, 200, kEncodingId, font);
    std::vector<std::string> labels;
    for (const TextEncoding& e : TextEncodings()) labels.push_back(e.label);
    // Filled once, in the order of TextEncodings(), because EncodingIndex uses the selected row as
    // an index into it.
    Fill(encodings, CB_RESETCONTENT, CB_ADDSTRING, labels);
    SendMessageW(encodings, CB_SETCURSEL, 0, 0);
    y += kRow + 8;
    Child(parent, L"STATIC", L"Method", SS_LEFT, x, y + 3, 60, 16, -1, font);
    Child(parent, L"COMBOBOX", L"", list | CBS_AUTOHSCROLL, x + 64, y, width - 64, 200, kMethodId, font);
    y += kRow + 2;
    ReturnClicksButton(
        Child(parent, L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, x, y, width - 64, 22, kArgumentsId, font),
        kCallId);
    Child(parent, L"BUTTON", L"Call", BS_PUSHBUTTON | WS_TABSTOP, x + width - 58, y, 58, 22, kCallId, font);
    y += kRow + 2;
    // SS_NOPREFIX shows an ampersand in a result as it is instead of underlining the next letter.
    Child(parent, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, x, y, width, 30, kOutcomeId, font);
    y += 36;
    Child(parent, L"BUTTON", L"Visual styles on (restarts the controls)", BS_AUTOCHECKBOX | WS_TABSTOP, x, y, width, 20,
          kThemedId, font);
    y += 22;
    Child(parent, L"BUTTON", L"MouseDown handlers answer True", BS_AUTOCHECKBOX | WS_TABSTOP, x,
          y, width, 20, kMouseDownTrueId, font);
    y += 24;
    Child(parent, L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, x, y, width,
          bottom - y, kDescriptionId, font);
}

void InspectorPane::Attach(harness::EmulatedHost* host, const std::vector<harness::PlacedControl*>& controls,
                           const std::vector<std::string>& names) {
    host_ = host;
    controls_ = controls;
    Fill(GetDlgItem(parent_, kPickId), CB_RESETCONTENT, CB_ADDSTRING, names);
    // The stored values and the MouseDown answer go into the new controls before Pick, so that the
    // rows it reads already show them.
    StoreAgain();
    AnswerMouseDown();
    // The index is -1 before the first Detach or when nothing was picked, and it can lie past the
    // end if the new list is shorter.
    if (pickedIndex_ < 0 || static_cast<size_t>(pickedIndex_) >= controls_.size()) {
        Pick(nullptr);
        return;
    }
    // The same control as before the restart: its arguments stay, its selections return.
    picked_ = controls_[pickedIndex_];
    // picked_ is already this control, so Pick sees no change and leaves the argument box alone.
    Pick(picked_);
    // Pick has just cleared the property row and chosen the first method, so the saved rows can
    // only be set after it. ShowProperty then has to run again for the value box to follow.
    SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_SETCURSEL, propertyIndex_, 0);
    SendMessageW(GetDlgItem(parent_, kMethodId), CB_SETCURSEL, methodIndex_, 0);
    ShowProperty();
    if (SelectedProperty()) ShowDescription(member_notes::NoteOf(picked_->Definition().name, member_notes::Kind::Property,
                                                                  SelectedProperty()->name));
}

// The position is looked up before controls_ is cleared. Until the next Attach picked_ is null,
// which keeps Refresh, ShowProperty and the store and call commands from using the null host_.
void InspectorPane::Detach() {
    const auto at = std::find(controls_.begin(), controls_.end(), picked_);
    pickedIndex_ = at == controls_.end() ? -1 : static_cast<int>(at - controls_.begin());
    propertyIndex_ = SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_GETCURSEL, 0, 0);
    methodIndex_ = SendMessageW(GetDlgItem(parent_, kMethodId), CB_GETCURSEL, 0, 0);
    host_ = nullptr;
    controls_.clear();
    picked_ = nullptr;
}

// Goes through the values in the order of their last store. An entry whose control or property is
// not found is skipped but stays in stored_, and a refused value does not hold up the ones after
// it.
void InspectorPane::StoreAgain() {
    for (const StoredValue& v : stored_) {
        if (v.control >= controls_.size()) continue;
        harness::PlacedControl& control = *controls_[v.control];
        const PropertyEntry* row = control.Property(v.property);
        std::string error;
        if (row) StoreValue(*host_, control, *row, v.entered, TextEncodings()[v.encoding], error);
    }
}

void InspectorPane::AnswerMouseDown() {
    const bool answer = SendMessageW(GetDlgItem(parent_, kMouseDownTrueId), BM_GETCHECK, 0, 0) == BST_CHECKED;
    for (harness::PlacedControl* c : controls_) c->SetEventResult("MouseDown", answer ? 1 : 0);
}

void InspectorPane::Pick(harness::PlacedControl* control) {
    // Has to be compared before picked_ is overwritten on the next line.
    if (control != picked_) SetWindowTextW(GetDlgItem(parent_, kArgumentsId), L"");
    picked_ = control;
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    // A null control is not found in the list, and -1 clears the selection.
    SendMessageW(GetDlgItem(parent_, kPickId), CB_SETCURSEL, at == controls_.end() ? -1 : at - controls_.begin(), 0);
    std::vector<std::string> methods;
    if (control)
        for (uint32_t i = 0; i < control->Definition().methodCount; ++i)
            methods.push_back(control->Definition().methods[i].declaration);
    HWND methodBox = GetDlgItem(parent_, kMethodId);
    Fill(methodBox, CB_RESETCONTENT, CB_ADDSTRING, methods);
    SendMessageW(methodBox, CB_SETCURSEL, methods.empty() ? -1 : 0, 0);
    // The drop-down list as wide as its longest declaration.
    RECT box;
    GetWindowRect(methodBox, &box);
    // The list never gets narrower than the box: with a box of 236 pixels, a longest text of 300
    // gives 308, while one of 100 leaves it at 236.
    SendMessageW(methodBox, CB_SETDROPPEDWIDTH, std::max<int>(box.right - box.left, WidestText(methodBox, methods)), 0);
    EnableWindow(GetDlgItem(parent_, kCallId), !methods.empty());
    // Refresh keeps whatever row is selected, and the old row number would now mean a property of
    // another control, so it is cleared first.
    SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Refresh();
    ShowProperty();
    Report(control ? std::string(control->Definition().name) : "");
    const char* purpose = nullptr;
    for (const class_notes::ClassNote& note : class_notes::kClassNotes)
        if (control && strcmp(note.className, control->Definition().name) == 0) purpose = note.purpose;
    ShowDescription(purpose);
}

void InspectorPane::ShowDescription(const char* text) {
    SetWindowTextW(GetDlgItem(parent_, kDescriptionId), Wide(text ? text : "").c_str());
}

void InspectorPane::DescribeMethod() {
    const LRESULT index = SendMessageW(GetDlgItem(parent_, kMethodId), CB_GETCURSEL, 0, 0);
    if (!picked_ || index < 0 || static_cast<uint32_t>(index) >= picked_->Definition().methodCount) return;
    // The notes are looked up by the bare method name, which has to be parsed out of the full
    // declaration.
    const std::string name = ParseDeclaration(picked_->Definition().methods[index].declaration).name;
    ShowDescription(member_notes::NoteOf(picked_->Definition().name, member_notes::Kind::Method, name.c_str()));
}

// Rebuilds the rows from scratch, so the selection and scroll position are saved first and put
// back afterwards.
void InspectorPane::Refresh() {
    HWND list = GetDlgItem(parent_, kPropertiesId);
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
        if (rows.empty()) rows.push_back("(no properties)");
    }
    // Drawing is off while the rows are replaced, so the list does not flicker; the invalidation
    // at the end paints the result.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    Fill(list, LB_RESETCONTENT, LB_ADDSTRING, rows);
    SendMessageW(list, LB_SETHORIZONTALEXTENT, WidestText(list, rows), 0);
    SendMessageW(list, LB_SETCURSEL, selected, 0);
    // Set after the selection, because selecting a row can scroll it into view and move the top.
    SendMessageW(list, LB_SETTOPINDEX, top, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

const PropertyEntry* InspectorPane::SelectedProperty() const {
    if (!picked_) return nullptr;
    const LRESULT selected = SendMessageW(GetDlgItem(parent_, kPropertiesId), LB_GETCURSEL, 0, 0);
    // Also turns away the "(no properties)" row: it is row 0 while the count is 0.
    if (selected < 0 || static_cast<uint32_t>(selected) >= picked_->Definition().propertyCount) return nullptr;
    return &picked_->Definition().properties[selected];
}

// Fills the value box with the choices and the current value in the form the user would type.
// Without a selected property the box is emptied and disabled together with the Store button.
void InspectorPane::ShowProperty() {
    HWND value = GetDlgItem(parent_, kValueId);
    const PropertyEntry* row = SelectedProperty();
    Fill(value, CB_RESETCONTENT, CB_ADDSTRING, row ? ValueChoices(picked_->Definition().name, *row) : std::vector<std::string>());
    std::string current;
    if (row) {
        current = ShownValue(*host_, *picked_, *row);
        // Takes off the surrounding quotes: "Hi" with its quotes has 4 characters, and substr(1,
        // 2) leaves Hi. The size check keeps a lone quote from counting as a pair.
        if (KindOf(*row) == PropertyKind::Text && current.size() >= 2 && current.front() == '"') current = current.substr(1, current.size() - 2);
        // Keeps the number before the first space and drops what follows; without a space find
        // gives npos and the whole text stays.
        if (KindOf(*row) == PropertyKind::Integer) current = current.substr(0, current.find(' '));
    }
    // Comes after Fill, since resetting the combo box empties its edit as well.
    SetWindowTextW(value, Wide(current).c_str());
    EnableWindow(value, row != nullptr);
    EnableWindow(GetDlgItem(parent_, kStoreId), row != nullptr);
}

void InspectorPane::Report(const std::string& text) { SetWindowTextW(GetDlgItem(parent_, kOutcomeId), Wide(text).c_str()); }

std::string InspectorPane::Text(int id) const {
    HWND window = GetDlgItem(parent_, id);
    // One more for the terminating null, which GetWindowTextW writes but does not count: "abc"
    // needs 4 characters, returns 3 and is cut to 3.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, &text[0], static_cast<int>(text.size())));
    return Utf8(text);
}

bool InspectorPane::Themed() const { return SendMessageW(GetDlgItem(parent_, kThemedId), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// BM_SETCHECK sends no BN_CLICKED, so setting the box here does not ask for a restart.
void InspectorPane::SetThemed(bool themed) {
    SendMessageW(GetDlgItem(parent_, kThemedId), BM_SETCHECK, themed ? BST_CHECKED : BST_UNCHECKED, 0);
}

size_t InspectorPane::EncodingIndex() const {
    // No selection is reported as -1 and becomes 0, the first encoding, so the result can be used
    // as an index directly.
    return static_cast<size_t>(std::max<LRESULT>(0, SendMessageW(GetDlgItem(parent_, kEncodingId), CB_GETCURSEL, 0, 0)));
}

InspectorPane::Outcome InspectorPane::Command(int id, int code) {
    const TextEncoding& encoding = TextEncodings()[EncodingIndex()];
    switch (id) {
        case kPickId:
            if (code == CBN_SELCHANGE) {
                const LRESULT index = SendMessageW(GetDlgItem(parent_, kPickId), CB_GETCURSEL, 0, 0);
                Pick(index >= 0 && static_cast<size_t>(index) < controls_.size() ? controls_[index] : nullptr);
            }
            return Outcome::Nothing;
        case kPropertiesId:
            if (code == LBN_SELCHANGE) {
                ShowProperty();
                // Typing replaces the value shown: the box takes the keys with its text selected.
                HWND value = GetDlgItem(parent_, kValueId);
                SetFocus(value);
                // From 0 to -1 selects the whole text.
                SendMessageW(value, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
                if (const PropertyEntry* row = SelectedProperty())
                    ShowDescription(member_notes::NoteOf(picked_->Definition().name, member_notes::Kind::Property, row->name));
            }
            return Outcome::Nothing;
        case kMethodId:
            // CB_SETCURSEL sends no CBN_SELCHANGE, so the method Pick selects by itself does not
            // replace the class description.
            if (code == CBN_SELCHANGE) DescribeMethod();
            return Outcome::Nothing;
        case kMouseDownTrueId:
            if (code == BN_CLICKED) AnswerMouseDown();
            return Outcome::Nothing;
        case kStoreId: {
            const PropertyEntry* row = SelectedProperty();
            if (code != BN_CLICKED || !row) return Outcome::Nothing;
            std::string entered = Text(kValueId), error;
            // A refused value is reported but not kept, so it is not tried again at a restart.
            if (!StoreValue(*host_, *picked_, *row, entered, encoding, error)) {
                Report(error);
                return Outcome::Nothing;
            }
            // Kept to be stored again when the controls restart; the latest value of each.
            const size_t control = static_cast<size_t>(std::find(controls_.begin(), controls_.end(), picked_) - controls_.begin());
            // Leaves one entry for each control and property, with the newest at the end: storing
            // A, B and A again leaves B, A.
            stored_.erase(std::remove_if(stored_.begin(), stored_.end(),
                                         [&](const StoredValue& v) { return v.control == control && v.property == row->name; }),
                          stored_.end());
            // The encoding is kept too, so that the same text is read the same way when it is
            // stored again.
            stored_.push_back({control, row->name, entered, EncodingIndex()});
            Refresh();
            // Shows the value as read back from the control, not as typed.
            Report(std::string(row->name) + " = " + ShownValue(*host_, *picked_, *row));
            return Outcome::Changed;
        }
        case kCallId: {
            const LRESULT index = SendMessageW(GetDlgItem(parent_, kMethodId), CB_GETCURSEL, 0, 0);
            // Return in the argument box sends this command even while the Call button is
            // disabled, so a missing control or method is checked here.
            if (code != BN_CLICKED || !picked_ || index < 0 || static_cast<uint32_t>(index) >= picked_->Definition().methodCount)
                return Outcome::Nothing;
            std::string outcome;
            const bool called = CallMethod(*host_, *picked_, picked_->Definition().methods[index].declaration,
                                           Text(kArgumentsId), encoding, outcome);
            // The outcome is shown and the values are read again whether or not the call was made.
            Report(outcome);
            Refresh();
            return called ? Outcome::Changed : Outcome::Nothing;
        }
        case kThemedId:
            // An automatic check box flips before it sends BN_CLICKED, so Themed() already gives
            // the new choice.
            return code == BN_CLICKED ? Outcome::Restart : Outcome::Nothing;
    }
    return Outcome::Nothing;
}

}  // namespace workbench
