// BevelButton interaction: clicks, tracking, button types, the accelerator, the pop-up
// menu, keys, focus, hover and the receivers, each compared as the whole sequence of what
// the host saw: events, redraw requests, immediate drawings (with the state they show),
// receivers told and pauses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/bevel_button/bevel_button_accelerator.h"
#include "controls/bevel_button/bevel_button_data.h"
#include "harness/bevel_methods.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/ansi_code_page.h"
#include "tests/common/clean_host.h"

namespace {

using harness::kLogGraphics;
using harness::kLogGraphicsReleased;
using harness::kLogInvalidate;

using bevel_button::BevelButtonData;

using harness::Texts;

using namespace bevel_methods;

// The button lies at top 10, left 20, bottom 32, right 80 of the window.
const HostRect kBounds = {10, 20, 32, 80};

// The wording has to match the host's own log entry exactly, because tests compare it as a string.
// The receiver's value is part of it, so two receivers give two different entries.
std::string Told(HostObject receiver) {
    std::ostringstream text;
    text << "PerformAction receiver " << receiver;
    return text.str();
}

// Turns one button's behaviour into a list of strings. The hooks add drawings and pauses to the
// host's log beside the events, a test acts through Button(), and Sequence() drains the log for
// comparison. Tests clear the log after setting properties and receivers, so that entries from the
// setup do not count.
class BevelInteraction : public ::testing::Test {
protected:
    BevelInteraction() {
        // Reads the pressed field at the moment of drawing. Each immediate drawing therefore
        // records the state it showed, which a look at the field after the click could not tell.
        host_.onControlGraphics = [this](harness::PlacedControl& c) {
            host_.AddLog(c.Instance(), c.Field<BevelButtonData>(0).pressed ? "shows pressed" : "shows released");
        };
        // A pause belongs to no instance, so it is logged with null and Sequence() has to
        // recognise it by its text.
        harness::Platform().onSleep = [this](DWORD ms) { host_.AddLog(nullptr, "sleep " + std::to_string(ms)); };
        // Keys and menus are answered from the test's settings: keysDown lists what is held and
        // menuChoice is the id picked. A test that sets no menuChoice gets a dismissed menu.
        harness::Platform().keysScripted = true;
        harness::Platform().menuScripted = true;
    }

    // The test's own references go first and the button after them, so that whatever the button
    // still holds is given up before the host is checked. The sleep hook captures this fixture and
    // must not outlive it.
    void TearDown() override {
        for (HostString s : strings_) host_.Release(s);
        for (HostObject o : objects_) host_.ReleaseObject(o);
        if (button_) host_.Remove(*button_);
        harness::Platform().onSleep = nullptr;
        test_common::ExpectCleanHost(host_);
    }

    // The button is placed on first use, so a test can set up the platform beforehand. A test that
    // removes the button itself must set button_ to null: the next call then places a fresh one,
    // and TearDown does not remove it twice.
    harness::PlacedControl& Button() {
        if (!button_) button_ = &host_.Place("BevelButton", kBounds);
        return *button_;
    }
    // A view straight into the instance memory from offset 0, for state such as pressed, hover and
    // hasFocus that the tests read without going through a property.
    BevelButtonData& Data() { return Button().Field<BevelButtonData>(0); }

    // The fixture keeps the reference and releases it in TearDown, so callers pass the result on
    // without releasing it. The default encoding is UTF-8.
    HostString Text(const std::string& bytes, uint32_t encoding = 0x08000100) {
        strings_.push_back(host_.NewString(bytes, encoding));
        return strings_.back();
    }
    // With performsAction false the receiver can be registered but leaves no entry in the log when
    // the button acts. The test's reference is given back in TearDown.
    HostObject Receiver(bool performsAction = true) {
        objects_.push_back(host_.NewReceiver(performsAction));
        return objects_.back();
    }
    // "-" stands for a separator, which takes up a row number like any other row: in {"a", "-",
    // "b"} the b is row 2.
    void AddRows(const Texts& rows) {
        for (const std::string& row : rows) {
            if (row == "-") Button().Call<void>(kAddSeparator);
            else Button().Call<void>(kAddRow, Text(row));
        }
    }

    // What the host saw since the last call: this button's entries and the receivers told,
    // without the graphics objects themselves and the drawing's own host calls.
    Texts Sequence() {
        Texts texts;
        for (const harness::LogEntry& entry : host_.Log()) {
            const std::string& t = entry.text;
            // Tested before the instance, since an entry logged against this button would
            // otherwise pass the next condition.
            if (t == kLogGraphics || t == kLogGraphicsReleased) continue;
            // The prefixes let through entries that are not logged against the button. The lengths
            // 14 and 6 include the trailing space.
            if (entry.instance == Button().Instance() || t.compare(0, 14, "PerformAction ") == 0 ||
                t.compare(0, 6, "sleep ") == 0)
                texts.push_back(t);
        }
        // Emptying the log makes the next call start from here, so a test can check one step at a
        // time.
        host_.ClearLog();
        return texts;
    }

    harness::EmulatedHost host_;
    // Points at the control that host_ placed; null while there is none.
    harness::PlacedControl* button_ = nullptr;
    // One entry for each reference the test holds. The receivers' reference counts in the tests
    // below include it.
    std::vector<HostString> strings_;
    std::vector<HostObject> objects_;
};

// ---- Mouse ------------------------------------------------------------------------------

TEST_F(BevelInteraction, ClickShowsThePressThenTellsReceiversThenFiresAction) {
    harness::PlacedControl& c = Button();
    HostObject r = Receiver();
    c.Call<void>(kAddReceiver, r);
    host_.ClearLog();
    // The mouse calls take window coordinates and the event gets them relative to the button: (30,
    // 15) less the corner (20, 10) is (10, 5).
    EXPECT_TRUE(c.MouseDown(30, 15));
    // A drag that stays inside changes nothing about the press, so it adds no drawing to the
    // sequence.
    c.MouseDrag(31, 16);
    c.MouseUp(31, 16);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", Told(r), "Action()"}), Sequence());
    EXPECT_EQ(0, Data().pressed);
}

// The button redraws when the pointer crosses its edge, not on each drag. The move from x 80 to 90
// stays outside and adds nothing, and neither does the release at (50, 5), where the press is
// already off.
TEST_F(BevelInteraction, DraggingOutShowsTheReleaseAndAReleaseOutsideDoesNothing) {
    harness::PlacedControl& c = Button();
    c.SetInteger("ButtonType", 1);
    host_.ClearLog();
    c.MouseDown(30, 15);
    c.MouseDrag(80, 15);   // the right edge is outside while tracking
    c.MouseDrag(90, 15);
    c.MouseDrag(79, 31);   // back in at the last pixel
    c.MouseDrag(50, 9);    // out above
    c.MouseUp(50, 5);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", "shows pressed", "shows released"}),
              Sequence());
    EXPECT_FALSE(c.GetBoolean("Value"));
}

// The release is tested with the right and bottom edges counted in: x from 20 to 80 and y from 10
// to 32. So (80, 32) fires Action while (81, 20) and (50, 33) do not. Tracking during a drag
// leaves those two edges out.
TEST_F(BevelInteraction, ReleaseOnTheRightOrBottomEdgeStillCompletesTheClick) {
    harness::PlacedControl& c = Button();
    c.SetInteger("ButtonType", 1);
    const struct {
        int32_t x, y;
        bool action;
    } releases[] = {{80, 20, true},  {50, 32, true},  {80, 32, true}, {20, 10, true},
                    {81, 20, false}, {50, 33, false}, {19, 20, false}, {50, 9, false}};
    for (const auto& r : releases) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
        // The same button serves every row and its Value carries over, so the toggle is checked
        // against the value just before the click.
        const bool before = c.GetBoolean("Value");
        host_.ClearLog();
        c.MouseDown(30, 15);
        c.MouseUp(r.x, r.y);
        Texts expected = {"MouseDown(10, 5)", "shows pressed", "shows released"};
        if (r.action) expected.push_back("Action()");
        EXPECT_EQ(expected, Sequence());
        // Without a drag the press is still on at the release, so the toggle goes over.
        EXPECT_NE(before, c.GetBoolean("Value"));
    }
}

// Shows that the two decisions are separate. At (80, 32) tracking counts the pointer as outside
// and takes the press off, so Value does not toggle; the release test counts the same point as
// inside, so Action fires.
TEST_F(BevelInteraction, DragToTheEdgeTakesThePressBackButTheReleaseThereFiresAction) {
    harness::PlacedControl& c = Button();
    c.SetInteger("ButtonType", 1);
    host_.ClearLog();
    c.MouseDown(30, 15);
    c.MouseDrag(80, 32);
    c.MouseUp(80, 32);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", "Action()"}), Sequence());
    EXPECT_FALSE(c.GetBoolean("Value"));
}

// Over three clicks type 1 alternates, type 2 goes on and stays on, and type 0 keeps Value false.
// The unlisted type 9 behaves like 0.
TEST_F(BevelInteraction, ButtonTypeDecidesValueAndActionSeesTheNewValue) {
    const struct {
        int32_t type;
        bool values[3];
    } types[] = {{0, {false, false, false}}, {1, {true, false, true}}, {2, {true, true, true}}, {9, {false, false, false}}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        harness::PlacedControl& c = Button();
        c.SetInteger("ButtonType", t.type);
        std::vector<bool> seen;
        // Value is read inside the Action event, so the expected list holds only if the button
        // changes Value before it fires.
        host_.onEvent = [&](harness::PlacedControl& control, const std::string& name) {
            if (name == "Action") seen.push_back(control.GetBoolean("Value"));
        };
        for (int click = 0; click < 3; ++click) {
            c.MouseDown(30, 15);
            c.MouseUp(30, 15);
        }
        EXPECT_EQ((std::vector<bool>{t.values[0], t.values[1], t.values[2]}), seen);
        // The handler refers to seen, which ends with this pass of the loop, so it is taken off
        // first. The button is then replaced so that the next type starts with Value off.
        host_.onEvent = nullptr;
        host_.Remove(c);
        button_ = nullptr;
    }
}

TEST_F(BevelInteraction, MouseDownHandlerThatTakesTheClickGetsTheReleaseEvenOutside) {
    harness::PlacedControl& c = Button();
    c.SetInteger("ButtonType", 2);
    // A result of 1 from the MouseDown event claims the click for the handler. The button then
    // shows no press and fires no Action.
    c.SetEventResult("MouseDown", 1);
    host_.ClearLog();
    EXPECT_TRUE(c.MouseDown(30, 15));
    c.MouseDrag(40, 20);
    c.MouseDrag(200, 100);
    // The release is passed on without a test of the bounds, as (200 - 20, 100 - 10) = (180, 90).
    // Type 2 would have set Value on a completed click, so the false below shows that none took
    // place.
    c.MouseUp(200, 100);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "MouseUp(180, 90)"}), Sequence());
    EXPECT_FALSE(c.GetBoolean("Value"));
    // The next press without the handler's claim is an ordinary click again.
    c.SetEventResult("MouseDown", 0);
    c.MouseDown(30, 15);
    c.MouseUp(30, 15);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", "Action()"}), Sequence());
}

TEST_F(BevelInteraction, MouseDownHandlerThatTakesTheClickKeepsTheMenuShut) {
    harness::PlacedControl& c = Button();
    AddRows({"a"});
    c.SetInteger("HasMenu", 1);
    c.SetEventResult("MouseDown", 1);
    host_.ClearLog();
    EXPECT_TRUE(c.MouseDown(30, 15));
    c.MouseUp(30, 15);
    // Unlike a claimed click on a button without a menu, the release here fires no MouseUp event
    // and just redraws the button.
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows released"}), Sequence());
    EXPECT_TRUE(harness::Platform().menus.empty());
}

TEST_F(BevelInteraction, WithoutAMouseDownHandlerTheClickIsTheButtons) {
    harness::PlacedControl& c = Button();
    // With no handler attached there is no MouseDown entry and no claim, and the press runs as if
    // the handler had returned 0.
    c.Detach("MouseDown");
    host_.ClearLog();
    EXPECT_TRUE(c.MouseDown(30, 15));
    c.MouseUp(30, 15);
    EXPECT_EQ((Texts{"shows pressed", "shows released", "Action()"}), Sequence());
}

// The press is still reported as taken, yet it brings no event, no drawing and no toggle. The
// empty key queries show that a disabled button does not even look for the accelerator.
TEST_F(BevelInteraction, DisabledButtonTakesTheClickAndChangesNothing) {
    harness::PlacedControl& c = Button();
    c.SetInteger("ButtonType", 1);
    c.enabled = false;
    host_.ClearLog();
    EXPECT_TRUE(c.MouseDown(30, 15));
    c.MouseDrag(90, 15);
    c.MouseDrag(30, 15);
    c.MouseUp(30, 15);
    EXPECT_EQ(Texts{}, Sequence());
    EXPECT_FALSE(c.GetBoolean("Value"));
    EXPECT_TRUE(harness::Platform().keyStateQueries.empty());
}

// ---- Accelerator ------------------------------------------------------------------------

TEST(BevelAccelerator, LetterIsTheUpperCaseByteAfterTheLastSingleAmpersand) {
    // Two ampersands together are a literal one, so in "&&&x" the third marks the x. A later mark
    // replaces an earlier one, and a lone ampersand at the end clears it: "&a&" gives 0. A pair at
    // the end leaves it alone, so "&a&&" still gives A.
    const struct {
        const char* caption;
        uint8_t letter;
    } cases[] = {
        {"&Save", 'S'}, {"&save", 'S'}, {"Save &as", 'A'}, {"A&&B", 0},    {"&&&x", 'X'},  {"&a&b", 'B'},
        {"x&", 0},      {"&a&", 0},     {"", 0},           {"plain", 0},   {"&1", '1'},    {"&\xE9t\xE9", 0xE9},
        {"&&", 0},      {"&a&&", 'A'},
    };
    for (const auto& k : cases) EXPECT_EQ(k.letter, bevel_button::AcceleratorLetter(k.caption)) << k.caption;
    // A null caption is accepted and counts as having no letter.
    EXPECT_EQ(0, bevel_button::AcceleratorLetter(nullptr));
}

TEST_F(BevelInteraction, AltAndTheLetterFireActionAtOnceWithoutAPress) {
    harness::PlacedControl& c = Button();
    c.SetString("Caption", Text("&save"));
    HostObject r = Receiver();
    c.Call<void>(kAddReceiver, r);
    harness::Platform().keysDown = {VK_MENU, 'S'};
    host_.ClearLog();
    EXPECT_TRUE(c.MouseDown(30, 15));
    // The accelerator skips the MouseDown event and both drawings. Receivers are told before
    // Action as in a click, and a redraw request follows.
    EXPECT_EQ((Texts{Told(r), "Action()", kLogInvalidate}), Sequence());
    // Alt is asked for first and then the letter, once each.
    EXPECT_EQ((std::vector<int>{VK_MENU, 'S'}), harness::Platform().keyStateQueries);
    EXPECT_EQ(0, Data().pressed);
}

// The accelerator press is the whole click: the drags and the release the host delivers
// after it show no press, change no Value and fire nothing; the next press is a click.
TEST_F(BevelInteraction, OnePressWithTheAcceleratorFiresOneAction) {
    harness::PlacedControl& c = Button();
    c.SetString("Caption", Text("&save"));
    // A toggle button, so that a drag or release wrongly taken for a click would show in Value.
    c.SetInteger("ButtonType", 1);
    HostObject r = Receiver();
    c.Call<void>(kAddReceiver, r);
    const std::set<int> keySets[] = {{VK_MENU, 'S'}, {}};  // still held at the release, or let go
    for (const std::set<int>& atRelease : keySets) {
        harness::Platform().keysDown = {VK_MENU, 'S'};
        host_.ClearLog();
        EXPECT_TRUE(c.MouseDown(30, 15));
        // The keys change between press and release, so both passes give the same result only if
        // the button remembers how the press began instead of asking for the keys again.
        harness::Platform().keysDown = atRelease;
        c.MouseDrag(90, 15);
        c.MouseDrag(31, 16);
        c.MouseUp(31, 16);
        EXPECT_EQ((Texts{Told(r), "Action()", kLogInvalidate}), Sequence());
        EXPECT_EQ(0, Data().pressed);
        EXPECT_EQ(0, c.GetBoolean("Value")) << "an accelerator changes no Value";
    }
    harness::Platform().keysDown = {};
    c.MouseDown(30, 15);
    c.MouseUp(30, 15);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", Told(r), "Action()"}), Sequence());
    EXPECT_EQ(1, c.GetBoolean("Value"));
}

TEST_F(BevelInteraction, AcceleratorNeedsBothKeys) {
    harness::PlacedControl& c = Button();
    c.SetString("Caption", Text("&Save"));
    // Alt alone, the letter alone and Alt with another letter each fall through to an ordinary
    // click, with its MouseDown event and its press.
    for (const std::set<int>& keys : {std::set<int>{VK_MENU}, std::set<int>{'S'}, std::set<int>{VK_MENU, 'A'}}) {
        harness::Platform().keysDown = keys;
        host_.ClearLog();
        c.MouseDown(30, 15);
        c.MouseUp(30, 15);
        EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", "Action()"}), Sequence());
    }
}

TEST_F(BevelInteraction, AcceleratorLetterOf128OrMoreNeverReadsAsHeld) {
    harness::PlacedControl& c = Button();
    c.SetString("Caption", Text("&\xC9t\xE9", 0x500));
    // Byte 0xC9 is listed both as 201 and as -55, its value as a signed char. Neither way of
    // passing the letter on turns this press into the accelerator.
    harness::Platform().keysDown = {VK_MENU, 0xC9, static_cast<signed char>(0xC9)};
    host_.ClearLog();
    c.MouseDown(30, 15);
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed"}), Sequence());
}

TEST_F(BevelInteraction, AcceleratorOnAButtonWithAMenuOpensTheMenu) {
    harness::PlacedControl& c = Button();
    c.SetString("Caption", Text("&Save"));
    AddRows({"a", "b"});
    c.SetInteger("HasMenu", 1);
    harness::Platform().keysDown = {VK_MENU, 'S'};
    // Menu ids start at 1000, so 1001 picks row 1, and that row number is what MenuValue holds
    // afterwards.
    harness::Platform().menuChoice = 1001;
    host_.ClearLog();
    // A press that opens the menu returns false, whereas an accelerator press without a menu
    // returns true. The MouseDown event is skipped in both cases.
    EXPECT_FALSE(c.MouseDown(30, 15));
    EXPECT_EQ((Texts{"shows pressed", "shows released", "Action()"}), Sequence());
    EXPECT_EQ(1u, harness::Platform().menus.size());
    EXPECT_EQ(1, c.GetInteger("MenuValue"));
}

// ---- Pop-up menu ------------------------------------------------------------------------

TEST_F(BevelInteraction, MenuRowsGetTheirIdsFlagsAndTheCheckMark) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "-", "b"});
    c.SetInteger("HasMenu", 1);
    // MenuValue is a row number counted from 0 with separators included, so 2 checks "b", whose id
    // is 1002.
    c.SetInteger("MenuValue", 2);
    host_.ClearLog();
    EXPECT_FALSE(c.MouseDown(30, 15));
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released"}), Sequence());
    ASSERT_EQ(1u, harness::Platform().menus.size());
    const harness::PopupMenuRecord& menu = harness::Platform().menus[0];
    // With TPM_RETURNCMD the menu call itself returns the chosen id, so the choice is known before
    // the press ends and no command message is needed.
    EXPECT_EQ(static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY), menu.flags);
    EXPECT_EQ(0x180u, menu.flags);
    EXPECT_EQ(host_.WindowHandle(), menu.owner);
    ASSERT_EQ(3u, menu.items.size());
    const struct {
        UINT id;
        bool separator;
        bool checked;
        const wchar_t* text;
    } items[] = {{1000, false, false, L"a"}, {1001, true, false, L""}, {1002, false, true, L"b"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].id, menu.items[i].id);
        EXPECT_EQ(items[i].separator, (menu.items[i].type & MFT_SEPARATOR) != 0);
        EXPECT_EQ(items[i].checked, (menu.items[i].state & MFS_CHECKED) != 0);
        EXPECT_EQ(std::wstring(items[i].text), menu.items[i].text);
    }
    EXPECT_EQ(2, c.GetInteger("MenuValue"));  // dismissed: nothing changes
    c.MouseUp(30, 15);                          // a release after the menu only redraws
    EXPECT_EQ(Texts{"shows released"}, Sequence());
}

// The id 1000 less the base 1000 gives row 0, which replaces the earlier 2. The button is drawn
// released before the receivers and Action hear of the choice.
TEST_F(BevelInteraction, ChoosingARowSetsMenuValueAndFiresActionOnce) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "-", "b"});
    c.SetInteger("HasMenu", 2);
    c.SetInteger("MenuValue", 2);
    HostObject r = Receiver();
    c.Call<void>(kAddReceiver, r);
    harness::Platform().menuChoice = 1000;
    host_.ClearLog();
    EXPECT_FALSE(c.MouseDown(30, 15));
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released", Told(r), "Action()"}), Sequence());
    EXPECT_EQ(0, c.GetInteger("MenuValue"));
}

// A button with no rows still opens its menu and shows the press around it. With nothing to
// choose, it ends like a dismissed menu.
TEST_F(BevelInteraction, EmptyMenuHasNoItemsAndEndsWithoutAction) {
    harness::PlacedControl& c = Button();
    c.SetInteger("HasMenu", 1);
    host_.ClearLog();
    EXPECT_FALSE(c.MouseDown(30, 15));
    EXPECT_EQ((Texts{"MouseDown(10, 5)", "shows pressed", "shows released"}), Sequence());
    ASSERT_EQ(1u, harness::Platform().menus.size());
    EXPECT_TRUE(harness::Platform().menus[0].items.empty());
}

TEST_F(BevelInteraction, MenuOpensAtTheCornerHasMenuNames) {
    harness::PlacedControl& c = Button();
    AddRows({"a"});
    // A HasMenu of 1 opens at the bottom left corner, (20, 32). The other values tried, 3 and -1
    // among them, open at the top right, (80, 10).
    const struct {
        int32_t hasMenu;
        POINT client;
    } cases[] = {{1, {20, 32}}, {2, {80, 10}}, {3, {80, 10}}, {-1, {80, 10}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hasMenu);
        // Menu records pile up over the test, so they are emptied to let index 0 be the menu of
        // this case.
        harness::Platform().menus.clear();
        c.SetInteger("HasMenu", k.hasMenu);
        c.MouseDown(30, 15);
        POINT expected = k.client;
        // The menu is placed in screen coordinates. The call converts the point in place, which is
        // why it works on a copy of the table's value.
        ClientToScreen(host_.WindowHandle(), &expected);
        ASSERT_EQ(1u, harness::Platform().menus.size());
        EXPECT_EQ(expected.x, harness::Platform().menus[0].x);
        EXPECT_EQ(expected.y, harness::Platform().menus[0].y);
    }
}

// Rows whose bytes are in several host encodings show as the same characters.
struct EncodedRow {
    const char* bytes;
    uint32_t encoding;
    const wchar_t* shown;
};

// The first literal is split before the e because a hex escape takes in every hex digit that
// follows it. The last three rows spell the same two characters in three encodings. These are
// zero-terminated strings, so rows containing zero bytes cannot be listed here.
const EncodedRow kEncodedRows[] = {
    {"Gr\xC3\xBC\xC3\x9F" "e", 0x08000100, L"Gr\u00FC\u00DFe"},          // UTF-8
    {"Caf\x8E", 0x000, L"Caf\u00E9"},                                      // Macintosh Roman
    {"\x80 5", 0x500, L"\u20AC 5"},                                         // Windows-1252
    {"\x93\xFA\x96\x7B", 0xA01, L"\u65E5\u672C"},                           // Shift-JIS
    {"\xC6\xFC\xCB\xDC", 0x920, L"\u65E5\u672C"},                           // EUC-JP
    {"\x1B$BF|K\\\x1B(B", 0x820, L"\u65E5\u672C"},                          // ISO-2022-JP
};

// What a menu row shows of its characters: all of them on the NT family; off it, what the
// ANSI code page has of them (Japanese rows on a Western Windows 98 are "?" marks).
std::wstring Shown(const std::wstring& characters) {
    return test_common::PluginTakesNarrowPath() ? test_common::ThroughAnsiCodePage(characters) : characters;
}

TEST_F(BevelInteraction, MenuRowsInAnyEncodingShowTheirCharacters) {
    harness::PlacedControl& c = Button();
    for (const EncodedRow& row : kEncodedRows) c.Call<void>(kAddRow, Text(row.bytes, row.encoding));
    c.SetInteger("HasMenu", 1);
    c.MouseDown(30, 15);
    ASSERT_EQ(1u, harness::Platform().menus.size());
    const auto& items = harness::Platform().menus[0].items;
    ASSERT_EQ(sizeof(kEncodedRows) / sizeof(kEncodedRows[0]), items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(Shown(kEncodedRows[i].shown), items[i].text) << i;
}

TEST_F(BevelInteraction, MenuRowsInUtf16KeepTheirWholeText) {
    harness::PlacedControl& c = Button();
    // The length of 4 is given because the text contains zero bytes. The low byte comes first, so
    // "O\0K\0" is OK; a reader that stopped at the first zero would show just O.
    c.Call<void>(kAddRow, Text(std::string("O\0K\0", 4), 0x100));
    c.Call<void>(kAddRow, Text(std::string("\xE5\x65\x2C\x67", 4), 0x100));  // U+65E5 U+672C
    c.SetInteger("HasMenu", 1);
    c.MouseDown(30, 15);
    ASSERT_EQ(1u, harness::Platform().menus.size());
    const auto& items = harness::Platform().menus[0].items;
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(std::wstring(L"OK"), items[0].text);
    EXPECT_EQ(Shown(L"\u65E5\u672C"), items[1].text);
}

// Off the NT family the rows go through the system's code page and the narrow call: what
// the menu shows is what that code page makes of the characters.
TEST_F(BevelInteraction, MenuRowsOffTheNTFamilyGoThroughTheSystemCodePage) {
    // Set before the first call of Button(), so the button is placed and its rows are added with
    // the platform already reporting Windows 9x.
    harness::Platform().reportWindows9x = true;
    harness::PlacedControl& c = Button();
    const size_t rows = sizeof(kEncodedRows) / sizeof(kEncodedRows[0]);
    for (size_t i = 0; i < rows; ++i) c.Call<void>(kAddRow, Text(kEncodedRows[i].bytes, kEncodedRows[i].encoding));
    c.SetInteger("HasMenu", 1);
    c.MouseDown(30, 15);
    ASSERT_EQ(1u, harness::Platform().menus.size());
    const auto& items = harness::Platform().menus[0].items;
    ASSERT_EQ(rows, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(test_common::ThroughAnsiCodePage(kEncodedRows[i].shown), items[i].text) << i;
}

// ---- Keys and focus ---------------------------------------------------------------------

TEST_F(BevelInteraction, SpaceAndReturnWithFocusClickAtTheCentreWithAPause) {
    harness::PlacedControl& c = Button();
    // Without this the button takes neither focus nor keys, as
    // WithoutAcceptFocusTheButtonIgnoresFocusAndKeys checks.
    c.SetBoolean("AcceptFocus", true);
    host_.ClearLog();
    c.GainedFocus();
    EXPECT_EQ((Texts{kLogInvalidate, "GotFocus()"}), Sequence());
    for (int32_t key : {32, 13}) {
        // The first argument, the character, decides: 32 for space and 13 for return. The second
        // stays at 0x41 here and does not stop the click.
        EXPECT_TRUE(c.KeyDown(key, 0x41, 0));
        // The centre of 20..80 x 10..32 is (50, 21): (30, 11) inside the button.
        EXPECT_EQ((Texts{"MouseDown(30, 11)", "shows pressed", "sleep 10", "shows released", "Action()"}), Sequence());
    }
    EXPECT_EQ((std::vector<DWORD>{10, 10}), harness::Platform().sleeps);
    // The reverse case: 32 as the second argument does not make a click of another character. A
    // refused key returns false and leaves the log empty.
    for (int32_t key : {65, 30, 31, 0, 9}) EXPECT_FALSE(c.KeyDown(key, 32, 0)) << key;
    EXPECT_EQ(Texts{}, Sequence());
    c.LostFocus();
    EXPECT_EQ((Texts{kLogInvalidate, "LostFocus()"}), Sequence());
    // AcceptFocus is still on, but keys work just while the button has the focus.
    EXPECT_FALSE(c.KeyDown(32));
    EXPECT_EQ(Texts{}, Sequence());
}

TEST_F(BevelInteraction, SpaceOnAButtonWithAMenuOpensIt) {
    harness::PlacedControl& c = Button();
    AddRows({"a"});
    c.SetInteger("HasMenu", 1);
    c.SetBoolean("AcceptFocus", true);
    c.GainedFocus();
    harness::Platform().menuChoice = 1000;
    host_.ClearLog();
    EXPECT_TRUE(c.KeyDown(32));
    // The menu runs inside the press, so the choice and its Action come before the pause. The
    // key's own release follows and draws the button once more. The key counts as handled although
    // a mouse press that opens a menu returns false.
    EXPECT_EQ((Texts{"MouseDown(30, 11)", "shows pressed", "shows released", "Action()", "sleep 10", "shows released"}),
              Sequence());
}

TEST_F(BevelInteraction, WithoutAcceptFocusTheButtonIgnoresFocusAndKeys) {
    harness::PlacedControl& c = Button();
    host_.ClearLog();
    EXPECT_FALSE(c.AcceptFocus());
    c.GainedFocus();
    EXPECT_FALSE(c.KeyDown(32));
    c.LostFocus();
    EXPECT_EQ(Texts{}, Sequence());
    // GainedFocus was called above, yet the field stays 0: the button does not record a focus it
    // does not accept.
    EXPECT_EQ(0, Data().hasFocus);
    c.SetBoolean("AcceptFocus", true);
    EXPECT_TRUE(c.AcceptFocus());
}

// ---- Hover ------------------------------------------------------------------------------

TEST_F(BevelInteraction, HoverFollowsThePointerOnlyForTheThemedToolbarLook) {
    // Hover needs both an active theme and Bevel 4. The other two rows each take one of these
    // away, and then neither the field nor the redraw requests react.
    const struct {
        int themeActive;
        int32_t bevel;
        bool follows;
    } cases[] = {{1, 4, true}, {1, 0, false}, {0, 4, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.themeActive) + " " + std::to_string(k.bevel));
        harness::Platform().forcedThemeActive = k.themeActive;
        harness::PlacedControl& c = Button();
        c.SetInteger("Bevel", k.bevel);
        host_.ClearLog();
        c.MouseEnter();
        EXPECT_EQ(k.follows ? 1 : 0, Data().hover);
        c.MouseExit();
        EXPECT_EQ(0, Data().hover);
        // A following button asks for one redraw on entering and one on leaving.
        EXPECT_EQ(k.follows ? (Texts{kLogInvalidate, kLogInvalidate}) : Texts{}, Sequence());
        host_.Remove(c);
        button_ = nullptr;
    }
    // The forced theme belongs to the platform and not to the button, so removing the button does
    // not undo it.
    harness::Platform().forcedThemeActive = -1;
}

// ---- Receivers --------------------------------------------------------------------------

TEST_F(BevelInteraction, ReceiversAreToldNewestFirstOncePerRegistration) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver();
    HostObject r2 = Receiver();
    HostObject silent = Receiver(false);
    c.Call<void>(kAddReceiver, r1);
    c.Call<void>(kAddReceiver, silent);
    c.Call<void>(kAddReceiver, r1);
    // Registered in the order r1, silent, r1, r2 and told from the newest back: r2, r1, then the
    // silent one without an entry, then r1 again.
    c.Call<void>(kAddReceiver, r2);
    host_.ClearLog();
    c.Action(0);
    EXPECT_EQ((Texts{Told(r2), Told(r1), Told(r1), "Action()"}), Sequence());
    // Takes off one of the two registrations of r1, so r1 is still told once afterwards. Removing
    // a receiver that was never registered changes nothing.
    c.Call<void>(kRemoveReceiver, r1);
    c.Call<void>(kRemoveReceiver, Receiver());  // never registered
    c.Action(0);
    EXPECT_EQ((Texts{Told(r2), Told(r1), "Action()"}), Sequence());
    EXPECT_EQ(2, host_.ObjectRefCount(r1));  // the test's and the one entry left
    // Removing the button must release the registrations that are left. The count of 1 below is
    // the test's own reference, for the silent receiver too.
    host_.Remove(c);
    button_ = nullptr;
    for (HostObject r : {r1, r2, silent}) EXPECT_EQ(1, host_.ObjectRefCount(r));
}

TEST_F(BevelInteraction, ReceiverThatUnregistersWhileToldDoesNotDisturbTheOthers) {
    harness::PlacedControl& c = Button();
    HostObject r1 = Receiver();
    HostObject r2 = Receiver();
    c.Call<void>(kAddReceiver, r1);
    c.Call<void>(kAddReceiver, r2);
    // r2 is told first and takes both receivers off the list.
    host_.onPerformAction = [&](HostObject receiver) {
        // The handler also runs when r1 is told; this keeps the removals to the one call for r2.
        if (receiver != r2) return;
        c.Call<void>(kRemoveReceiver, r2);
        c.Call<void>(kRemoveReceiver, r1);
    };
    host_.ClearLog();
    c.Action(0);
    // r1 is off the list by the time its turn comes and is told all the same: a round covers the
    // receivers registered when it began. The removal shows from the next Action on.
    EXPECT_EQ((Texts{Told(r2), Told(r1), "Action()"}), Sequence());
    // The handler refers to locals of this test, so it is taken off before they go.
    host_.onPerformAction = nullptr;
    c.Action(0);
    EXPECT_EQ((Texts{"Action()"}), Sequence());
    // Back to the test's own reference: the round keeps no hold on a receiver after it has ended.
    EXPECT_EQ(1, host_.ObjectRefCount(r1));
    EXPECT_EQ(1, host_.ObjectRefCount(r2));
}

}  // namespace
