// BevelButton model: the definition rows, construction from the host's defaults, the
// property setters, the menu row list and its errors, and the references the instance
// holds, all through the loaded plugin.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "harness/bevel_methods.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using harness::kLogInvalidate;

using bevel_button::BevelButtonData;
using bevel_button::MenuRow;

using harness::Texts;

using namespace bevel_methods;

// The values FreshButtonTakesTheHostDefaults and
// DroppedNewInstanceTakesTheDefaultFontAgainWithoutRedrawing expect to read back from the button:
// change one here and those tests must change with it.
harness::HostOptions Defaults() {
    harness::HostOptions options;
    options.defaultCaption = "Press me";
    options.defaultFont = "Tahoma";
    options.defaultFontSize = 11;
    return options;
}

// The button is placed on the first call of Button() or of a helper that goes through it, so a
// test can still withhold host entries before construction. Strings made by Text() stay referenced
// until TearDown, which is why a count of 2 on such a string means one reference for the fixture
// and one for the button.
class BevelModel : public ::testing::Test {
protected:
    explicit BevelModel(harness::HostOptions options = Defaults()) : host_(options) {}

    // The test's strings go first, then the button, and the host is checked last, when nothing
    // should be held any more. A test that removes the button itself must set button_ to null, or
    // it would be removed a second time here.
    void TearDown() override {
        for (HostString s : strings_) host_.Release(s);
        if (button_) host_.Remove(*button_);
        test_common::ExpectCleanHost(host_);
    }

    harness::PlacedControl& Button() {
        if (!button_) button_ = &host_.Place("BevelButton", {10, 20, 32, 80});
        return *button_;
    }
    // The instance data inside the placed control, read directly to see what the properties and
    // methods don't show. The reference belongs to the button and must not be used after Remove.
    BevelButtonData& Data() { return Button().Field<BevelButtonData>(0); }

    // A host string released when the test ends.
    HostString Text(const std::string& bytes) {
        strings_.push_back(host_.NewString(bytes));
        return strings_.back();
    }
    // Takes over the caller's reference: the bytes are copied out before the string is released.
    // It suits getters that return a reference of their own; the test without locking entries
    // reads through host_.Bytes instead, because there the getter adds no reference to give back.
    std::string Read(HostString owned) {
        std::string bytes = host_.Bytes(owned);
        host_.Release(owned);
        return bytes;
    }
    void AddRows(const Texts& rows) {
        for (const std::string& row : rows) {
            // "-" stands for a separator here and in Rows(), so these helpers can't tell a text
            // row reading "-" from a separator.
            if (row == "-") Button().Call<void>(kAddSeparator);
            else Button().Call<void>(kAddRow, Text(row));
        }
    }
    // The row list as the instance holds it: a separator reads "-".
    Texts Rows() {
        Texts rows;
        for (uint32_t i = 0; i < bevel_button::RowCount(&Data()); ++i) {
            const MenuRow& row = bevel_button::Row(Data().rows, i);
            rows.push_back(row.isSeparator ? "-" : host_.Bytes(row.text));
        }
        return rows;
    }
    // The list read through the List method, with what the host saw raised.
    std::string List(int32_t row) {
        HostString text = Button().Call<HostString>(kList, row);
        return text ? Read(text) : "<none>";
    }

    harness::EmulatedHost host_;
    harness::PlacedControl* button_ = nullptr;
    std::vector<HostString> strings_;
};

// ---- Construction and life cycle --------------------------------------------------------

TEST_F(BevelModel, FreshButtonTakesTheHostDefaults) {
    harness::PlacedControl& c = Button();
    EXPECT_EQ("Press me", Read(c.GetString("Caption")));
    EXPECT_EQ("Tahoma", Read(c.GetString("TextFont")));
    EXPECT_EQ(11, c.GetInteger("TextSize"));
    EXPECT_EQ(3, c.GetInteger("CaptionAlign"));
    EXPECT_EQ(1, c.GetInteger("CaptionPlacement"));
    EXPECT_FALSE(c.GetBoolean("AcceptFocus"));
    EXPECT_FALSE(c.AcceptFocus());
    EXPECT_EQ(nullptr, Data().rows);
    EXPECT_EQ(nullptr, Data().receivers);
    EXPECT_EQ(1, host_.HeldByPlugin(Data().Caption));
    EXPECT_EQ(1, host_.HeldByPlugin(Data().TextFont));
}

TEST_F(BevelModel, DroppedNewInstanceTakesTheDefaultFontAgainWithoutRedrawing) {
    harness::PlacedControl& c = Button();
    c.SetString("TextFont", Text("Courier"));
    c.SetInteger("TextSize", 20);
    // Cleared after the two setters, so that the empty log expected below speaks for
    // DroppedNewInstance alone.
    host_.ClearLog();
    c.DroppedNewInstance();
    EXPECT_EQ("Tahoma", Read(c.GetString("TextFont")));
    EXPECT_EQ(11, c.GetInteger("TextSize"));
    EXPECT_EQ(Texts{}, c.LogTexts());
    // One reference, not two: the default font replaced "Courier" and was locked once.
    EXPECT_EQ(1, host_.HeldByPlugin(Data().TextFont));
}

TEST_F(BevelModel, DestructionReleasesEverythingTheButtonHolds) {
    harness::PlacedControl& c = Button();
    AddRows({"one", "-", "two"});
    HostObject receiver = host_.NewReceiver();
    // Registered twice, so the button holds two references to the same object. Both must be gone
    // after Remove, leaving the count of 1 that is the test's own.
    c.Call<void>(kAddReceiver, receiver);
    c.Call<void>(kAddReceiver, receiver);
    HostObject icon = host_.NewPicture(16, 16, RGB(1, 2, 3));
    c.SetObject("Icon", icon);
    c.SetString("Caption", Text("Caption"));
    EXPECT_GT(host_.TotalHeldByPlugin(), 0);
    host_.Remove(c);
    // Tells TearDown that the button is already gone.
    button_ = nullptr;
    EXPECT_EQ(0, host_.TotalHeldByPlugin());
    // The icon's description is locked apart from its reference, so the two are checked
    // separately.
    EXPECT_EQ(0, host_.Object(icon)->descriptionLocks);
    EXPECT_EQ(1, host_.ObjectRefCount(receiver));
    host_.ReleaseObject(receiver);
    host_.ReleaseObject(icon);
}

TEST_F(BevelModel, TheToolbarThemeIsOpenedByConstructionAndClosedWithTheLastButton) {
    // Must be set before the buttons are placed, since construction is what opens the theme.
    // Platform() is not part of the fixture, so the test puts the value back to -1 at its end.
    harness::Platform().forcedThemeActive = 1;
    harness::PlacedControl& first = host_.Place("BevelButton", {0, 0, 22, 60});
    harness::PlacedControl& second = host_.Place("BevelButton", {30, 0, 52, 60});
    std::vector<std::wstring> opened;
    for (const harness::ThemeCall& call : harness::Platform().themeCalls)
        if (call.function == "OpenThemeData") opened.push_back(call.className);
    // One opening for each button: the second does not reuse the handle of the first.
    EXPECT_EQ((std::vector<std::wstring>{L"Toolbar", L"Toolbar"}), opened);
    for (const auto& open : harness::Platform().themeOpens) EXPECT_NE(nullptr, open.first);
    host_.Remove(first);
    host_.Remove(second);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(harness::ThemeHandleProblems().empty()) << harness::ThemeHandleProblems().front();
    EXPECT_EQ(harness::Platform().uxthemeLoads, harness::Platform().uxthemeFrees);
    harness::Platform().forcedThemeActive = -1;
}

// ---- Properties -------------------------------------------------------------------------

TEST_F(BevelModel, CaptionChangeInvalidatesAndSetsTheInterpretedAccelerator) {
    harness::PlacedControl& c = Button();
    host_.ClearLog();
    c.SetString("Caption", Text("&Save"));
    // The comparison covers the order too: the redraw is asked for first, then the caption is
    // interpreted, and the accelerator is set from the result.
    EXPECT_EQ((Texts{kLogInvalidate, "interpret constant &Save", "accelerator &Save"}), host_.LogTexts());
    host_.ClearLog();
    // A changing constant repeats the same three steps from the stored caption, which itself stays
    // "&Save".
    c.ConstantChanging();
    EXPECT_EQ((Texts{kLogInvalidate, "interpret constant &Save", "accelerator &Save"}), host_.LogTexts());
    EXPECT_EQ("&Save", Read(c.GetString("Caption")));
}

TEST_F(BevelModel, ReassigningTheCurrentReferenceKeepsItValid) {
    harness::PlacedControl& c = Button();
    HostString caption = Text("Same");
    HostString font = Text("Arial");
    HostObject icon = host_.NewPicture(8, 8, RGB(9, 9, 9));
    // The second pass hands over the values already held. The old reference and the new one are
    // then the same object, so the counts below must come out as after one pass: 2, the test's and
    // the button's. A lock left behind would make it 3, a release too many 1.
    for (int i = 0; i < 2; ++i) {
        c.SetString("Caption", caption);
        c.SetString("TextFont", font);
        c.SetObject("Icon", icon);
    }
    EXPECT_EQ(2, host_.RefCount(caption));
    EXPECT_EQ(2, host_.RefCount(font));
    EXPECT_EQ(2, host_.ObjectRefCount(icon));
    EXPECT_EQ(1, host_.Object(icon)->descriptionLocks);
    EXPECT_EQ("Same", Read(c.GetString("Caption")));
    EXPECT_EQ("Arial", Read(c.GetString("TextFont")));
    EXPECT_EQ(8, Data().iconDescription.width);
    // Clearing the icon gives back both the description lock and the reference, leaving the test's
    // own.
    c.SetObject("Icon", nullptr);
    EXPECT_EQ(0, host_.Object(icon)->descriptionLocks);
    EXPECT_EQ(1, host_.ObjectRefCount(icon));
    host_.ReleaseObject(icon);
}

TEST_F(BevelModel, IntegerSettersStoreUncheckedAndInvalidate) {
    harness::PlacedControl& c = Button();
    const struct {
        const char* name;
        int32_t BevelButtonData::*field;
    } rows[] = {
        {"CaptionAlign", &BevelButtonData::CaptionAlign}, {"CaptionPlacement", &BevelButtonData::CaptionPlacement},
        {"CaptionDelta", &BevelButtonData::CaptionDelta}, {"IconAlign", &BevelButtonData::IconAlign},
        {"IconDX", &BevelButtonData::IconDX},             {"IconDY", &BevelButtonData::IconDY},
    };
    // The rows get -7, 993, 1993, 2993, 3993 and 4993. As the values differ, a setter that wrote
    // to another row's field would be noticed, and the negative and large ones show that no range
    // is applied.
    int32_t value = -7;
    for (const auto& row : rows) {
        host_.ClearLog();
        c.SetInteger(row.name, value);
        EXPECT_EQ(value, Data().*row.field) << row.name;
        EXPECT_EQ(value, c.GetInteger(row.name)) << row.name;
        EXPECT_EQ(Texts{kLogInvalidate}, c.LogTexts()) << row.name;
        value += 1000;
    }
}

TEST_F(BevelModel, ValueStoresItsLowByteAndRedrawsWithoutAction) {
    harness::PlacedControl& c = Button();
    host_.ClearLog();
    c.SetBoolean("Value", true);
    EXPECT_TRUE(c.GetBoolean("Value"));
    // Exactly one entry, the redraw: setting Value from code logs no "Action()", unlike a press
    // with the mouse.
    EXPECT_EQ(Texts{kLogInvalidate}, c.LogTexts());
    c.SetBoolean("Value", false);
    EXPECT_EQ(0, Data().Value);
}

TEST_F(BevelModel, MenuValueKeepsItsLowSixteenBitsSigned) {
    harness::PlacedControl& c = Button();
    const struct {
        int32_t stored, read;
    } cases[] = {{40000, -25536}, {65536, 0}, {-1, -1}, {2, 2}, {0x12345, 0x2345}};
    host_.ClearLog();
    for (const auto& k : cases) {
        c.SetInteger("MenuValue", k.stored);
        EXPECT_EQ(k.read, c.GetInteger("MenuValue")) << k.stored;
    }
    // No assignment asks for a redraw, in contrast to the other integer properties.
    EXPECT_EQ(Texts{}, c.LogTexts());
}

// A host without locking entries: the button keeps every value it is handed, as on any
// host, and gives back only what it holds of its own, the host's defaults it was handed at
// construction; what callers handed over keeps its references.
TEST_F(BevelModel, HostWithoutLocksKeepsTheValuesAndGivesBackOnlyWhatItOwns) {
    // Withheld before Button() places the control, so construction already runs without them.
    host_.Withhold("QORALockString");
    host_.Withhold("QORALockObject");
    harness::PlacedControl& c = Button();
    // The handles are kept so that their counts can still be looked up after the setters have
    // replaced them.
    HostString defaultCaption = Data().Caption, defaultFont = Data().TextFont;
    EXPECT_EQ("Press me", host_.Bytes(c.GetString("Caption"))) << "the default set at construction";
    HostString text = host_.NewString("kept");
    HostString font = host_.NewString("Arial");
    HostObject icon = host_.NewPicture(4, 4, RGB(1, 1, 1));
    HostObject receiver = host_.NewReceiver();
    c.SetString("Caption", text);
    EXPECT_EQ(0, host_.RefCount(defaultCaption)) << "the host's default given back";
    c.SetString("TextFont", font);
    EXPECT_EQ(0, host_.RefCount(defaultFont));
    c.SetObject("Icon", icon);
    c.Call<void>(kAddRow, text);
    c.Call<void>(kAddReceiver, receiver);
    EXPECT_EQ(text, Data().Caption);
    EXPECT_EQ("kept", host_.Bytes(c.GetString("Caption")));
    EXPECT_EQ(font, Data().TextFont);
    EXPECT_EQ(icon, Data().Icon);
    EXPECT_EQ(Texts{"kept"}, Rows());
    EXPECT_EQ("kept", host_.Bytes(c.Call<HostString>(kList, 0)));
    ASSERT_EQ(1u, bevel_button::ReceiverCount(&Data()));
    EXPECT_EQ(receiver, bevel_button::Entries(Data().receivers)[0].receiver);
    host_.ClearLog();
    // The control's top is 10 and its left 20, so (30, 15) lies inside it at (10, 5). Down and up
    // at the same point make a full press, which tells the receivers and then fires Action.
    c.MouseDown(30, 15);
    c.MouseUp(30, 15);
    std::ostringstream told;
    told << "PerformAction receiver " << receiver;
    Texts events;
    for (const std::string& t : host_.LogTexts())
        if (t == told.str() || t == "Action()") events.push_back(t);
    EXPECT_EQ((Texts{told.str(), "Action()"}), events) << "the receiver is told";
    // The result is dropped without a release, since this read adds no reference; the count of 1
    // for text below confirms it.
    c.Call<void>(kList, 0);
    c.Call<void>(kRemoveReceiver, receiver);
    EXPECT_EQ(nullptr, Data().receivers);
    host_.Remove(Button());
    button_ = nullptr;
    EXPECT_EQ(1, host_.RefCount(text)) << "the caller's reference, not released by the button";
    EXPECT_EQ(1, host_.RefCount(font));
    EXPECT_EQ(1, host_.ObjectRefCount(icon));
    EXPECT_EQ(1, host_.ObjectRefCount(receiver));
    EXPECT_EQ(0, host_.Object(icon)->descriptionLocks);
    EXPECT_EQ(0, host_.TotalHeldByPlugin());
    EXPECT_TRUE(host_.Errors().empty()) << host_.Errors().front();
    host_.Release(text);
    host_.Release(font);
    host_.ReleaseObject(icon);
    host_.ReleaseObject(receiver);
}

// ---- Menu rows --------------------------------------------------------------------------

TEST_F(BevelModel, InsertRowClampsItsIndexToTheList) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "b"});
    // From a, b: -5 becomes 0 and gives first, a, b; 7 becomes the length, 3, and appends last; 2
    // is in range and puts middle before b.
    c.Call<void>(kInsertRow, -5, Text("first"));
    c.Call<void>(kInsertRow, 7, Text("last"));
    c.Call<void>(kInsertRow, 2, Text("middle"));
    EXPECT_EQ((Texts{"first", "a", "middle", "b", "last"}), Rows());
    EXPECT_EQ("middle", List(2));
}

TEST_F(BevelModel, SeparatorsTakeIndices) {
    harness::PlacedControl& c = Button();
    AddRows({"-", "text"});
    host_.ClearLog();
    EXPECT_EQ("<none>", List(0));
    EXPECT_EQ("text", List(1));
    EXPECT_EQ(Texts{}, host_.LogTexts());  // the separator's read raised nothing
    // Assigning to a separator stores the text but leaves the row's flag set. List then returns
    // "named", while Rows() would still show "-".
    c.Assign(kList, 0, Text("named"));
    EXPECT_EQ("named", List(0));
    EXPECT_EQ(1, bevel_button::Row(Data().rows, 0).isSeparator);
}

TEST_F(BevelModel, RemoveRowOutOfRangeIsSilent) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "-", "b"});
    host_.ClearLog();
    // 3 equals the length, so it is the first index past the end.
    for (int32_t row : {-1, 3, 100}) c.Call<void>(kRemoveRow, row);
    EXPECT_EQ((Texts{"a", "-", "b"}), Rows());
    EXPECT_EQ(Texts{}, host_.LogTexts());
    // The higher index goes first: removing row 1 leaves a, b, and removing row 0 then leaves b.
    c.Call<void>(kRemoveRow, 1);
    c.Call<void>(kRemoveRow, 0);
    EXPECT_EQ((Texts{"b"}), Rows());
}

TEST_F(BevelModel, ListOutOfRangeRaisesOutOfBounds) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "b"});
    const Texts raised = {"new OutOfBoundsException", "raise OutOfBoundsException"};
    // Index 2 is the length of the list, just past its last row. Reading and assigning raise the
    // same pair of entries, and neither changes the rows.
    for (int32_t row : {2, -1}) {
        host_.ClearLog();
        EXPECT_EQ("<none>", List(row));
        EXPECT_EQ(raised, host_.LogTexts()) << row;
        host_.ClearLog();
        c.Assign(kList, row, Text("x"));
        EXPECT_EQ(raised, host_.LogTexts()) << row;
    }
    EXPECT_EQ((Texts{"a", "b"}), Rows());
}

TEST_F(BevelModel, NoExceptionIsRaisedWhenTheHostCannotMakeOne) {
    host_.Withhold("PluginNewInstance");
    Button();
    host_.ClearLog();
    // The list is empty, so index 0 is already out of range; the caller still gets null, but
    // nothing is created or raised.
    EXPECT_EQ("<none>", List(0));
    EXPECT_EQ(Texts{}, host_.LogTexts());
}

TEST_F(BevelModel, DeleteAllRowsReleasesTheTextsAndKeepsMenuValue) {
    harness::PlacedControl& c = Button();
    AddRows({"a", "-", "b"});
    c.SetInteger("MenuValue", 2);
    // Replaces a held text, so the old lock on "a" must be given back here, or the total below
    // would be 3.
    c.Assign(kList, 0, Text("renamed"));
    c.Call<void>(kDeleteAllRows);
    EXPECT_EQ(Texts{}, Rows());
    EXPECT_EQ(2, c.GetInteger("MenuValue"));
    EXPECT_EQ(2, host_.TotalHeldByPlugin());  // caption and font only
    // The list must be usable again after being emptied, with indices starting at 0.
    AddRows({"again"});
    EXPECT_EQ("again", List(0));
}

}  // namespace
