/*
 * Supplies the table of controls the workbench shows, each with its place and, for some of them, a
 * function that prepares it. The window walks the table twice for each host: once to draw the
 * labels, then to place the controls and call their setups. The setups work through the control's
 * own properties and methods, and release each host string or object they made once the control
 * has been given it.
 */
#include "workbench_layout.h"

#include <string>

namespace workbench {
namespace {

// The string made here is released here, after the store, so callers pass plain text and own
// nothing.
void SetText(harness::EmulatedHost& host, harness::PlacedControl& c, const char* property, const char* text) {
    HostString s = host.NewString(text);
    c.SetString(property, s);
    host.Release(s);
}

void AddRow(harness::EmulatedHost& host, harness::PlacedControl& c, const char* text) {
    HostString s = host.NewString(text);
    c.Call<void>("AddRow(text As String)", s);
    host.Release(s);
}

void PushButton(harness::EmulatedHost& host, harness::PlacedControl& c) {
    SetText(host, c, "Caption", "&Push");
    c.SetBoolean("AcceptFocus", true);
    // A receiver told of every press, as host objects registered by the user's code are.
    HostObject receiver = host.NewReceiver();
    c.Call<void>("addActionNotificationReceiver(receiver As actionNotificationReceiver)", receiver);
    host.ReleaseObject(receiver);
}

void ToggleButton(harness::EmulatedHost& host, harness::PlacedControl& c) {
    SetText(host, c, "Caption", "Toggle");
    c.SetInteger("ButtonType", 1);
    c.SetBoolean("AcceptFocus", true);
}

void MenuButton(harness::EmulatedHost& host, harness::PlacedControl& c) {
    SetText(host, c, "Caption", "Menu");
    c.SetInteger("HasMenu", 1);
    AddRow(host, c, "First");
    AddRow(host, c, "Second");
    c.Call<void>("AddSeparator");
    AddRow(host, c, "Third");
    c.SetBoolean("AcceptFocus", true);
}

void ToolbarButton(harness::EmulatedHost& host, harness::PlacedControl& c) {
    SetText(host, c, "Caption", "Toolbar");
    c.SetInteger("Bevel", 4);
    c.SetInteger("ButtonType", 2);
}

void FocusTaker(harness::EmulatedHost&, harness::PlacedControl& c) { c.SetBoolean("AcceptFocus", true); }

void Picture(harness::EmulatedHost& host, harness::PlacedControl& c) {
    HostObject picture = host.NewPicture(20, 20, RGB(0x1E, 0x64, 0xC8));
    c.SetObject("Image", picture);
    host.ReleaseObject(picture);
}

void ArrowDown(harness::EmulatedHost&, harness::PlacedControl& c) { c.SetInteger("Facing", 3); }

// Turns left, top, width and height into the host's order of top, left, bottom, right: At(145, 20,
// 80, 24) gives 20, 145, 44, 225.
HostRect At(int left, int top, int width, int height) {
    return {static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(top + height),
            static_cast<int16_t>(left + width)};
}

}  // namespace

const std::vector<WorkbenchItem>& WorkbenchItems() {
    // Four columns kColumn apart, so that every label fits under its control.
    const int c0 = 20, c1 = c0 + kColumn, c2 = c1 + kColumn, c3 = c2 + kColumn;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // good. The order of the rows counts: it becomes the order of placing, of redrawing and of the
    // Tab key. The columns start at 20, 145, 270 and 395; the separator, 439 wide, ends at 459,
    // the right edge of the placard.
    static const std::vector<WorkbenchItem> items = {
        {"PushButton", "BevelButton", At(c0, 20, 80, 24), PushButton},
        {"ToggleButton", "BevelButton", At(c1, 20, 80, 24), ToggleButton},
        {"MenuButton", "BevelButton", At(c2, 20, 80, 24), MenuButton},
        {"ToolbarButton", "BevelButton", At(c3, 20, 80, 24), ToolbarButton},
        {"DisclosureTriangle", "DisclosureTriangle", At(c0, 80, 18, 18), FocusTaker},
        {"LittleArrows", "LittleArrows", At(c1, 78, 13, 23), nullptr},
        {"UpDownArrows", "UpDownArrows", At(c2, 78, 13, 23), FocusTaker},
        {"PopupArrow", "PopupArrow", At(c3, 84, 10, 10), ArrowDown},
        {"ChasingArrows", "ChasingArrows", At(c0, 140, 16, 16), nullptr},
        {"ProgressWheel", "ProgressWheel", At(c1, 140, 16, 16), nullptr},
        {"ImageWell", "ImageWell", At(c2, 130, 40, 40), Picture},
        {"Placard", "Placard", At(c3, 130, 64, 40), nullptr},
        {"Separator", "Separator", At(c0, 214, 3 * kColumn + 64, 4), nullptr},
    };
    return items;
}

}  // namespace workbench
