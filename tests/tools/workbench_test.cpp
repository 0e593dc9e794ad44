// The workbench as a user meets it: started as its own process, clicked and typed at
// through posted messages, its status line read and its window's pixels read back.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include <regex>
#include <string>
#include <vector>

#include "cell_renderer.h"
#include "registry/member_notes.h"
#include "gallery_cell.h"
#include "png_file.h"
#include "tests/tools/workbench_driver.h"
#include "tools/workbench/workbench_layout.h"
#include "tools/common/visual_styles.h"
#include "tools/workbench/workbench_fonts.h"
#include "tools/workbench/workbench_protocol.h"

namespace {

using workbench_test::Screenshot;
using workbench_test::WorkbenchDriver;

const workbench::WorkbenchItem& Item(const std::string& name) {
    for (const workbench::WorkbenchItem& item : workbench::WorkbenchItems())
        if (name == item.name) return item;
    static const workbench::WorkbenchItem none = {"", "", {0, 0, 0, 0}, nullptr};
    ADD_FAILURE() << "no workbench item " << name;
    return none;
}

RECT Bounds(const std::string& name) {
    const HostRect& b = Item(name).bounds;
    return {b.left, b.top, b.right, b.bottom};
}

POINT Centre(const std::string& name) {
    const RECT r = Bounds(name);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", workbench.StartError());
        ASSERT_TRUE(workbench.Sync());
        ASSERT_EQ("no events yet", workbench.StatusText());
    }
    void ClickCentre(const std::string& name) {
        const POINT p = Centre(name);
        workbench.Click(p.x, p.y);
    }

    WorkbenchDriver workbench;
};

// The gallery's cell of a class in a state, rendered here on the workbench's face colour.
gallery::RenderedCell GalleryCell(const std::string& className, const std::string& state) {
    for (const gallery::Cell& cell : gallery::AllCells()) {
        if (className != cell.className || state != cell.state) continue;
        const gallery::CellSize size = gallery::ControlSize(cell);
        return gallery::RenderCell(cell, size.width + 16, size.height + 16, GetSysColor(COLOR_BTNFACE));
    }
    ADD_FAILURE() << "no gallery cell " << className << ", " << state;
    return gallery::RenderedCell();
}

// Pixels of the control on the workbench that differ from the same place of the cell.
int DifferencesFromCell(const Screenshot& shot, const RECT& bounds, const gallery::RenderedCell& cell) {
    if (!cell.canvas || shot.pixels.empty()) return -1;
    const RECT& c = cell.bounds;
    if (c.right - c.left != bounds.right - bounds.left || c.bottom - c.top != bounds.bottom - bounds.top) return -1;
    int count = 0;
    for (int y = 0; y < c.bottom - c.top; ++y)
        for (int x = 0; x < c.right - c.left; ++x)
            if (shot.At(bounds.left + x, bounds.top + y) != cell.canvas->Pixel(c.left + x, c.top + y)) ++count;
    return count;
}

// Whether a row of the inspector's property list starts with the text.
bool PropertyListed(const WorkbenchDriver& workbench, const std::string& start) {
    for (const std::string& line : workbench.ListItems(workbench::kPropertiesId))
        if (line.compare(0, start.size(), start) == 0) return true;
    return false;
}

// Keeps a screenshot in the test's folder of the build tree, for a person to look at.
void KeepShot(const Screenshot& shot, const wchar_t* name) {
    if (shot.pixels.empty()) return;
    harness::Surface surface(shot.width, shot.height, RGB(0, 0, 0));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) surface.SetPixelValue(x, y, shot.At(x, y));
    gallery::WritePng(surface, name);
}

// Each workbench start costs a few seconds under Wine, so one start serves a whole
// scenario of clicks.
TEST_F(WorkbenchTest, ClicksReachTheControlsAndChangeWhatTheyShow) {
    {
        SCOPED_TRACE("Placard");
        const RECT r = Bounds("Placard");
        // The window shows what the placard drew: its black outline on the window's face.
        const Screenshot shown = workbench.Shoot();
        ASSERT_FALSE(shown.pixels.empty());
        EXPECT_EQ(RGB(0, 0, 0), shown.At(r.left, r.top));
        EXPECT_EQ(RGB(0, 0, 0), shown.At(r.right - 1, r.bottom - 1));
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), shown.At(r.left - 1, r.top));
        workbench.Click(r.left + 10, r.top + 5);
        // Its handler answers false, so the host sends no drag and no mouse up.
        EXPECT_EQ("Placard.MouseDown(10, 5)", workbench.StatusText());
    }
    {
        SCOPED_TRACE("toggle bevel button");
        const RECT r = Bounds("ToggleButton");
        const Screenshot before = workbench.Shoot();
        ASSERT_FALSE(before.pixels.empty());
        ClickCentre("ToggleButton");
        EXPECT_EQ("Placard.MouseDown(10, 5)  |  ToggleButton.GotFocus()  |  "
                  "ToggleButton.MouseDown(40, 12)  |  ToggleButton.Action()",
              workbench.StatusText());
        const Screenshot after = workbench.Shoot();
        EXPECT_GT(after.Differences(before, r), 0);
        // Value is on now: the face inside the one bevel ring is the shadow colour.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), before.At(r.left + 3, r.top + 3));
        EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), after.At(r.left + 3, r.top + 3));
    }
    {
        SCOPED_TRACE("disclosure triangle");
        const RECT r = Bounds("DisclosureTriangle");
        const Screenshot before = workbench.Shoot();
        ASSERT_FALSE(before.pixels.empty());
        ClickCentre("DisclosureTriangle");
        EXPECT_EQ("ToggleButton.GotFocus()  |  ToggleButton.MouseDown(40, 12)  |  ToggleButton.Action()  |  "
                  "ToggleButton.LostFocus()  |  DisclosureTriangle.GotFocus()  |  DisclosureTriangle.Action()",
              workbench.StatusText());
        const Screenshot after = workbench.Shoot();
        EXPECT_GT(after.Differences(before, r), 0);
    }
    {
        SCOPED_TRACE("menu bevel button");
        // The menu's own loop runs inside the mouse down and reads the keys posted once it
        // shows: the second row is chosen with two downs and Return. No release is posted,
        // which the menu could take for a click beside it.
        const POINT p = Centre("MenuButton");
        workbench.Press(p.x, p.y);
        ASSERT_TRUE(workbench.WaitForMenu(true));
        EXPECT_EQ("ToggleButton.LostFocus()  |  DisclosureTriangle.GotFocus()  |  "
                  "DisclosureTriangle.Action()  |  DisclosureTriangle.LostFocus()  |  "
                  "MenuButton.GotFocus()  |  MenuButton.MouseDown(40, 12)",
              workbench.StatusText());
        workbench.PostKey(VK_DOWN);
        workbench.PostKey(VK_DOWN);
        workbench.PostKey(VK_RETURN);
        ASSERT_TRUE(workbench.WaitForMenu(false));
        ASSERT_TRUE(workbench.Sync());
        EXPECT_EQ("DisclosureTriangle.GotFocus()  |  DisclosureTriangle.Action()  |  "
                  "DisclosureTriangle.LostFocus()  |  MenuButton.GotFocus()  |  "
                  "MenuButton.MouseDown(40, 12)  |  MenuButton.Action()",
              workbench.StatusText());
    }
}

TEST_F(WorkbenchTest, TabMovesFocusAndSpaceClicksTheFocusedButton) {
    workbench.PostKey(VK_TAB);
    ASSERT_TRUE(workbench.Sync());
    EXPECT_EQ("PushButton.GotFocus()", workbench.StatusText());
    workbench.PostChar(L' ');
    ASSERT_TRUE(workbench.Sync());
    EXPECT_EQ("PushButton.GotFocus()  |  PushButton.MouseDown(40, 12)  |  receiver.PerformAction  |  "
                  "PushButton.Action()",
              workbench.StatusText());
    workbench.PostKey(VK_TAB);
    ASSERT_TRUE(workbench.Sync());
    EXPECT_EQ("PushButton.GotFocus()  |  PushButton.MouseDown(40, 12)  |  receiver.PerformAction  |  "
                  "PushButton.Action()  |  PushButton.LostFocus()  |  ToggleButton.GotFocus()",
              workbench.StatusText());
}

// Properties changed through the inspector, each compared with the gallery's cell of the
// same state: the control on the workbench must look exactly like it.
TEST_F(WorkbenchTest, InspectorStoresPropertiesAndTheControlLooksLikeItsGalleryCell) {
    struct Case {
        const char* item;
        const char* property;
        const char* value;        // as the value box offers it
        const char* shown;        // the property's line afterwards, up to its type
        const char* cellState;    // the gallery's cell of the class in that state
    };
    const Case cases[] = {
        {"PopupArrow", "Facing", "6 SmallUp", "Facing = 6 (SmallUp)", "Facing 6: up, small"},
        {"PopupArrow", "Facing", "1 LargeLeft", "Facing = 1 (LargeLeft)", "Facing 1: left, large"},
        {"Placard", "Value", "True", "Value = True", "Value on"},
        {"DisclosureTriangle", "Value", "True", "Value = True", "open (Value on)"},
        {"DisclosureTriangle", "Value", "False", "Value = False", "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.property + " " + c.value);
        ASSERT_TRUE(workbench.Choose(workbench::kPickId, c.item));
        ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, std::string(c.property) + " = "));
        ASSERT_TRUE(workbench.Choose(workbench::kValueId, c.value));
        ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
        EXPECT_TRUE(PropertyListed(workbench, std::string(c.shown) + "    ")) << c.shown;
        const Screenshot shot = workbench.Shoot();
        const workbench::WorkbenchItem& item = Item(c.item);
        EXPECT_EQ(0, DifferencesFromCell(shot, Bounds(c.item), GalleryCell(item.className, c.cellState)));
    }
    // Of the stores, only the triangle's Value setter fires an event: Action, each time.
    EXPECT_EQ("DisclosureTriangle.Action()  |  DisclosureTriangle.Action()", workbench.StatusText());
    KeepShot(workbench.Shoot(), tools::VisualStylesActive() ? L"workbench-themed.png" : L"workbench-classic.png");
}

// Methods called and texts given in another encoding through the inspector; events in the
// scrolling log with their times.
TEST_F(WorkbenchTest, InspectorCallsMethodsTakesTextsInAnEncodingAndTheLogKeepsTimes) {
    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "MenuButton"));
    ASSERT_TRUE(workbench.Choose(workbench::kMethodId, "DeleteAllRows"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kCallId));
    EXPECT_EQ("DeleteAllRows called", workbench.WindowText(workbench::kOutcomeId));
    ASSERT_TRUE(workbench.Choose(workbench::kMethodId, "AddRow(text As String)"));
    ASSERT_TRUE(workbench.Type(workbench::kArgumentsId, "Alpha, beta"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kCallId));
    ASSERT_TRUE(workbench.Choose(workbench::kMethodId, "List(row As Integer) As String"));
    ASSERT_TRUE(workbench.Type(workbench::kArgumentsId, "0"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kCallId));
    EXPECT_EQ("List returned \"Alpha, beta\"", workbench.WindowText(workbench::kOutcomeId));
    ASSERT_TRUE(workbench.Type(workbench::kArgumentsId, "x"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kCallId));
    EXPECT_EQ("argument 1 must be a number", workbench.WindowText(workbench::kOutcomeId));

    // A caption in Shift-JIS reads back as the same characters.
    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "PushButton"));
    ASSERT_TRUE(workbench.Choose(workbench::kEncodingId, "Shift-JIS"));
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Caption = "));
    ASSERT_TRUE(workbench.Type(workbench::kValueId, "\xE6\x97\xA5\xE6\x9C\xAC"));  // 日本
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    EXPECT_EQ("Caption = \"\xE6\x97\xA5\xE6\x9C\xAC\"", workbench.WindowText(workbench::kOutcomeId));
    // A name the property does not know is refused.
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Bevel = "));
    ASSERT_TRUE(workbench.Type(workbench::kValueId, "Sideways"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    EXPECT_EQ("not a number or a value's name: Sideways", workbench.WindowText(workbench::kOutcomeId));
    ASSERT_TRUE(workbench.Type(workbench::kValueId, "TwoRings"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    EXPECT_EQ("Bevel = 1 (TwoRings)", workbench.WindowText(workbench::kOutcomeId));

    EXPECT_TRUE(workbench.ListItems(workbench::kEventLogId).empty());
    ClickCentre("Placard");
    ClickCentre("ToggleButton");
    const std::vector<std::string> log = workbench.ListItems(workbench::kEventLogId);
    ASSERT_EQ(4u, log.size());
    const char* const events[] = {"Placard.MouseDown(32, 20)", "ToggleButton.GotFocus()",
                                  "ToggleButton.MouseDown(40, 12)", "ToggleButton.Action()"};
    const std::regex stamp("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\\.[0-9]{3}  (.*)");
    for (size_t i = 0; i < log.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(log[i], match, stamp)) << log[i];
        EXPECT_EQ(events[i], match[1].str());
    }
    // The event line runs in the log's order.
    EXPECT_EQ(std::string(events[0]) + "  |  " + events[1] + "  |  " + events[2] + "  |  " + events[3],
              workbench.StatusText());
    // The inspector follows the control clicked last, with the value the click changed.
    EXPECT_EQ("ToggleButton", workbench.WindowText(workbench::kPickId));
    EXPECT_TRUE(PropertyListed(workbench, "Value = True "));
}

// The look switch restarts the controls in the other look and back again, to the pixel.
TEST_F(WorkbenchTest, TheLookSwitchRestartsTheControlsInTheOtherLookAndBack) {
    const Screenshot first = workbench.Shoot();
    ASSERT_FALSE(first.pixels.empty());
    ASSERT_TRUE(workbench.ClickButton(workbench::kThemedId));
    const Screenshot other = workbench.Shoot();
    ASSERT_TRUE(workbench.ClickButton(workbench::kThemedId));
    const Screenshot back = workbench.Shoot();
    const RECT area = {0, 0, workbench::kWorkbenchWidth, workbench::kWorkbenchHeight};
    // All but the two wheels, which go on turning meanwhile.
    EXPECT_EQ(back.Differences(first, Bounds("ChasingArrows")) + back.Differences(first, Bounds("ProgressWheel")),
              back.Differences(first, area));
    // Where visual styles are on, the toolbar button changes its look.
    if (tools::VisualStylesActive()) {
        EXPECT_GT(other.Differences(first, Bounds("ToolbarButton")), 0);
    }
    const std::vector<std::string> log = workbench.ListItems(workbench::kEventLogId);
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(std::string("-- the controls restarted, visual styles ") + (tools::VisualStylesActive() ? "off" : "on") + " --", log[0]);
    EXPECT_EQ(std::string("-- the controls restarted, visual styles ") + (tools::VisualStylesActive() ? "on" : "off") + " --", log[1]);
}

// The widest of the texts in the workbench's own font.
int WidestInWorkbenchFont(const std::vector<std::string>& texts) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = workbench::UiFont();
    HGDIOBJ previous = SelectObject(dc, font);
    int widest = 0;
    for (const std::string& text : texts) {
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return widest;
}

// The inspector as a user types into it: another control empties the argument box; a
// property picked selects its value, so that typing replaces it, and Return stores; the
// pane beside says what the property or method does; no row or declaration is cut.
TEST_F(WorkbenchTest, InspectorSelectsTheValueToTypeOverStoresOnReturnAndDescribesTheSelection) {
    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "MenuButton"));
    ASSERT_TRUE(workbench.Type(workbench::kArgumentsId, "0"));
    ASSERT_TRUE(workbench.Choose(workbench::kMethodId, "List(row As Integer) As String"));
    EXPECT_EQ(member_notes::NoteOf("BevelButton", member_notes::Kind::Method, "List"),
              workbench.WindowText(workbench::kDescriptionId));
    // Return in the argument box calls.
    ASSERT_TRUE(workbench.PostKeyTo(workbench::kArgumentsId, VK_RETURN));
    EXPECT_EQ("List returned \"First\"", workbench.WindowText(workbench::kOutcomeId));
    // No declaration is cut in the method list, nor any row of the property list.
    std::vector<std::string> declarations;
    for (const char* d : {"addActionNotificationReceiver(receiver As actionNotificationReceiver)",
                          "InsertRow(row As Integer, text As String)"})
        declarations.push_back(d);
    EXPECT_GE(workbench.Send(workbench::kMethodId, CB_GETDROPPEDWIDTH), WidestInWorkbenchFont(declarations));
    EXPECT_GE(workbench.Send(workbench::kPropertiesId, LB_GETHORIZONTALEXTENT),
              WidestInWorkbenchFont(workbench.ListItems(workbench::kPropertiesId)));

    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "PushButton"));
    EXPECT_EQ("", workbench.WindowText(workbench::kArgumentsId));
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Caption = "));
    EXPECT_EQ(member_notes::NoteOf("BevelButton", member_notes::Kind::Property, "Caption"),
              workbench.WindowText(workbench::kDescriptionId));
    EXPECT_EQ(workbench.TypingWindow(workbench::kValueId), workbench.FocusedWindow());
    ASSERT_TRUE(workbench.PostCharsTo(workbench::kValueId, "Go"));
    EXPECT_EQ("Go", workbench.WindowText(workbench::kValueId));
    ASSERT_TRUE(workbench.PostKeyTo(workbench::kValueId, VK_RETURN));
    EXPECT_EQ("Caption = \"Go\"", workbench.WindowText(workbench::kOutcomeId));
    EXPECT_TRUE(PropertyListed(workbench, "Caption = \"Go\" "));
}

// With the check box on, every MouseDown handler answers True: the host then sends the
// drags and the release, and the bevel button leaves the press to the handlers.
TEST_F(WorkbenchTest, MouseDownAnsweringTrueBringsMouseDragAndMouseUp) {
    const RECT placard = Bounds("Placard");
    ASSERT_TRUE(workbench.ClickButton(workbench::kMouseDownTrueId));
    workbench.Drag(placard.left + 10, placard.top + 5, placard.left + 20, placard.top + 8);
    EXPECT_EQ("Placard.MouseDown(10, 5)  |  Placard.MouseDrag(20, 8)  |  Placard.MouseUp(20, 8)", workbench.StatusText());
    ClickCentre("ToggleButton");
    EXPECT_EQ("Placard.MouseDown(10, 5)  |  Placard.MouseDrag(20, 8)  |  Placard.MouseUp(20, 8)  |  "
              "ToggleButton.GotFocus()  |  ToggleButton.MouseDown(40, 12)  |  ToggleButton.MouseUp(40, 12)",
              workbench.StatusText());
    EXPECT_TRUE(PropertyListed(workbench, "Value = False ")) << "the handler took the press over: no toggle";
    ASSERT_TRUE(workbench.ClickButton(workbench::kMouseDownTrueId));
    workbench.Drag(placard.left + 10, placard.top + 5, placard.left + 20, placard.top + 8);
    // Unchecked: the placard's press ends with its mouse down.
    EXPECT_EQ("Placard.MouseDrag(20, 8)  |  Placard.MouseUp(20, 8)  |  ToggleButton.GotFocus()  |  "
              "ToggleButton.MouseDown(40, 12)  |  ToggleButton.MouseUp(40, 12)  |  Placard.MouseDown(10, 5)",
              workbench.StatusText());
}

// A switch of look restarts the controls with every value stored before stored again, the
// same control, property and method picked, and the MouseDown answer kept.
TEST_F(WorkbenchTest, TheLookSwitchKeepsStoredValuesAndWhatWasPicked) {
    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "Placard"));
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Value = "));
    ASSERT_TRUE(workbench.Choose(workbench::kValueId, "True"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    ASSERT_TRUE(workbench.Choose(workbench::kPickId, "MenuButton"));
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Caption = "));
    ASSERT_TRUE(workbench.Type(workbench::kValueId, "Kept"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Bevel = "));
    ASSERT_TRUE(workbench.Choose(workbench::kValueId, "2 ThreeRings"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kStoreId));
    ASSERT_TRUE(workbench.Choose(workbench::kMethodId, "List(row As Integer) As String"));
    ASSERT_TRUE(workbench.Type(workbench::kArgumentsId, "1"));
    ASSERT_TRUE(workbench.ClickButton(workbench::kMouseDownTrueId));
    const Screenshot before = workbench.Shoot();

    ASSERT_TRUE(workbench.ClickButton(workbench::kThemedId));
    const Screenshot after = workbench.Shoot();
    EXPECT_EQ("MenuButton", workbench.WindowText(workbench::kPickId));
    const std::vector<std::string> rows = workbench.ListItems(workbench::kPropertiesId);
    const LRESULT selected = workbench.Send(workbench::kPropertiesId, LB_GETCURSEL);
    ASSERT_TRUE(selected >= 0 && static_cast<size_t>(selected) < rows.size());
    EXPECT_EQ(0u, rows[selected].find("Bevel = 2 (ThreeRings)"));
    EXPECT_TRUE(PropertyListed(workbench, "Caption = \"Kept\" "));
    EXPECT_EQ("List(row As Integer) As String", workbench.WindowText(workbench::kMethodId));
    EXPECT_EQ("1", workbench.WindowText(workbench::kArgumentsId));
    // The placard is still dark, in both looks alike.
    EXPECT_EQ(0, after.Differences(before, Bounds("Placard")));
    ClickCentre("Placard");
    ASSERT_TRUE(workbench.Choose(workbench::kPropertiesId, "Value = "));
    EXPECT_EQ("True", workbench.WindowText(workbench::kValueId));
    EXPECT_EQ("Placard.MouseDown(32, 20)  |  Placard.MouseUp(32, 20)", workbench.StatusText());
}

}  // namespace
