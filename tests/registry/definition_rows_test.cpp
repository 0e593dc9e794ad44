// Every class's definition as the host reads it through the loaded plugin, word by word:
// the header, the property, method, event and attribute rows, and the behaviour slots
// filled. One table row per class, in registration order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace {

using Texts = std::vector<std::string>;

// How the host reaches a property's value: itself at `param` of the instance data, or
// through a function of the plugin.
enum Access { kDirect, kFunction };

// One expected PropertyEntry. The reserved word has no field here because the test demands null of
// it in every row, and the functions appear only as a kind because their addresses are not known
// to the table.
struct PropertyRow {
    const char* group;
    const char* name;
    const char* type;
    uint32_t flags;
    Access getter;
    Access setter;
    // With a direct getter this is the offset of the value in the instance data, even when the
    // setter is a function: CaptionAlign is read at 24 but set through a call. Rows that use
    // functions both ways, Caption and MenuValue, hold 0.
    int32_t param;
    // The position in the list is the value the entry stands for, so order matters. An empty list
    // means the plugin's row must have a count of 0 and a null pointer.
    Texts enumEntries;
};

// One expected MethodEntry, matched by its position in the class's method table.
struct MethodRow {
    const char* declaration;
    // True when the row must also carry an assign function, as List(row) does; false demands a
    // null there.
    bool assignable;
};

// The position of a ClassRows in Classes() is its registration number for the header test; the
// other tests find the plugin's definition by name.
struct ClassRows {
    const char* name;
    // Size of the instance data. Every direct param in the table lies below it, for example 112 of
    // 152 in BevelButton, so a param added at or past it would point outside the instance.
    uint32_t dataSize;
    uint32_t flags;
    uint32_t icon;  // the first palette icon; the second is the next number
    int32_t width;
    int32_t height;
    std::vector<PropertyRow> properties;
    std::vector<MethodRow> methods;
    // Full declarations in table order, since they are compared index by index.
    Texts events;
    bool actionSource;  // the "ActionSource" interface and its one attribute row
    std::set<int> slots;  // the behaviour slots filled; every other slot is null
};

// Shared by Placard, PopupArrow and ImageWell. BevelButton lists its own pair instead, because
// there MouseUp comes first and returns a Boolean too.
const Texts kMouseEvents = {
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "MouseDrag(X As Integer, Y As Integer)",
    "MouseUp(X As Integer, Y As Integer)",
};
const Texts kArrowEvents = {"Up", "Down", "GainedFocus", "LostFocus"};
// Slot numbers count pointers from the start of the behaviour table, beginning at 0. Both busy
// wheels use this set.
const std::set<int> kWheelSlots = {0, 1, 2, 9, 10, 11, 12, 19, 21};
// LittleArrows and UpDownArrows fill the same slots even where the functions in them differ, so
// one set serves both.
const std::set<int> kArrowSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 17, 18, 19, 21, 25};

// The table is built on the first call and handed out by reference, so the tests can hold
// references to its rows while they loop. A class registered by the plugin needs a row here at the
// same position.
const std::vector<ClassRows>& Classes() {
    static const std::vector<ClassRows> classes = {
        {"BevelButton", 152, 0x1D8, 172, 60, 22,
         {
             {"Appearance", "Caption", "String", 0, kFunction, kFunction, 0, {}},
             {"Appearance", "CaptionAlign", "Integer", 1, kDirect, kFunction, 24, {"=#484", "=#485", "=#486", "=#487"}},
             {"Appearance", "CaptionPlacement", "Integer", 1, kDirect, kFunction, 28,
              {"=#488", "=#489", "=#490", "=#491", "=#492", "=#493"}},
             {"Appearance", "CaptionDelta", "Integer", 1, kDirect, kFunction, 88, {}},
             {"Appearance", "Icon", "Picture", 1, kDirect, kFunction, 76, {}},
             {"Appearance", "IconAlign", "Integer", 1, kDirect, kFunction, 20,
              {"=#474", "=#475", "=#476", "=#477", "=#478", "=#479", "=#480", "=#481", "=#482", "=#483"}},
             {"Appearance", "IconDX", "Integer", 1, kDirect, kFunction, 80, {}},
             {"Appearance", "IconDY", "Integer", 1, kDirect, kFunction, 84, {}},
             // Bevel's entries are not in number order.
             {"Appearance", "Bevel", "Integer", 1, kDirect, kDirect, 92,
              {"=#468", "=#469", "=#470", "=#241", "=#240", "=#242", "=#243", "=#244"}},
             {"Appearance", "HasMenu", "Integer", 1, kDirect, kDirect, 12, {"=#494", "=#495", "=#496"}},
             {"Initial State", "Value", "Boolean", 1, kDirect, kFunction, 34, {}},
             {"Initial State", "MenuValue", "Integer", 1, kFunction, kFunction, 0, {}},
             {"Behavior", "ButtonType", "integer", 1, kDirect, kDirect, 108, {"=#471", "=#472", "=#473"}},
             {"Behavior", "AcceptFocus", "Boolean", 1, kDirect, kDirect, 112, {}},
             {"Font", "TextFont", "string", 1, kDirect, kFunction, 40, {}},
             {"Font", "TextSize", "integer", 1, kDirect, kDirect, 44, {}},
             {"Font", "Bold", "boolean", 1, kDirect, kDirect, 48, {}},
             {"Font", "Italic", "boolean", 1, kDirect, kDirect, 49, {}},
             {"Font", "Underline", "boolean", 1, kDirect, kDirect, 50, {}},
         },
         {
             {"DeleteAllRows", false},
             {"AddRow(text As String)", false},
             {"AddSeparator", false},
             {"RemoveRow(row As Integer)", false},
             {"InsertRow(row As Integer, text As String)", false},
             {"List(row As Integer) As String", true},
             {"addActionNotificationReceiver(receiver As actionNotificationReceiver)", false},
             {"removeActionNotificationReceiver(receiver As actionNotificationReceiver)", false},
         },
         {"MouseUp(X As Integer, Y As Integer) As Boolean", "MouseDown(X As Integer, Y As Integer) As Boolean",
          "Action", "GotFocus", "LostFocus"},
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 19, 20, 21, 25}},
        {"ChasingArrows", 20, 0xD0, 178, 16, 16, {}, {}, {}, false, kWheelSlots},
        {"ProgressWheel", 20, 0xD0, 178, 16, 16, {}, {}, {}, false, kWheelSlots},
        {"LittleArrows", 24, 0xD0, 176, 13, 23, {}, {}, kArrowEvents, false, kArrowSlots},
        {"UpDownArrows", 24, 0xD0, 176, 13, 23,
         {{"Behavior", "AcceptFocus", "Boolean", 0, kDirect, kDirect, 4, {}}},
         {}, kArrowEvents, false, kArrowSlots},
        {"Placard", 12, 0x158, 186, 64, 64,
         {{"Initial State", "Value", "Boolean", 1, kDirect, kFunction, 8, {}}},
         {}, kMouseEvents, false, {0, 2, 3, 4, 5, 10, 12, 13, 19, 21}},
        {"Separator", 4, 0xD0, 180, 64, 4, {}, {}, {}, false, {0, 1, 2, 9, 10, 12, 19, 21}},
        {"PopupArrow", 12, 0xD0, 184, 10, 10,
         {{"Appearance", "Facing", "Integer", 1, kDirect, kDirect, 4,
           {"=#499", "=#500", "=#501", "=#502", "=#503", "=#504", "=#505", "=#506"}}},
         {}, kMouseEvents, false, {2, 3, 4, 5, 9, 10, 12, 19, 21}},
        {"DisclosureTriangle", 24, 0xD0, 174, 18, 18,
         {
             {"Initial State", "Value", "Boolean", 0, kDirect, kFunction, 4, {}},
             {"Appearance", "Facing", "Integer", 1, kDirect, kDirect, 8, {"=#497", "=#498"}},
             {"Behavior", "AcceptFocus", "Boolean", 0, kDirect, kDirect, 18, {}},
         },
         {}, {"Action", "GotFocus", "LostFocus"}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 17, 19, 20, 21, 25}},
        {"ImageWell", 32, 0x1D8, 182, 32, 32,
         {{"Appearance", "Image", "Picture", 1, kDirect, kFunction, 28, {}}},
         {}, kMouseEvents, false, {1, 2, 3, 4, 5, 9, 10, 12, 19, 21}},
    };
    return classes;
}

// Anything but the DIRECT_ACCESS marker counts as a function, a null word included, so callers
// must rule out null first.
Access AccessOf(const void* word) { return word == DIRECT_ACCESS ? kDirect : kFunction; }

// Walks the registered definitions and the expected rows in step, so a class that is missing,
// extra or out of order fails here even if its own words are right.
TEST(DefinitionRows, EveryClassInOrderWithItsHeader) {
    harness::EmulatedHost host;
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(host.Errors().empty()) << host.Errors().front();
    // Exactly one report of version 9 is expected for the whole plugin, not one per class; each
    // definition repeats the number in its own version field.
    EXPECT_EQ(std::vector<int32_t>{9}, host.PluginVersions());
    // Fatal, because the loop uses one index for both lists and would run past the shorter one.
    ASSERT_EQ(Classes().size(), host.Registered().size());
    for (size_t i = 0; i < Classes().size(); ++i) {
        const ControlDefinition& d = *host.Registered()[i];
        const ClassRows& c = Classes()[i];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.name, d.name);
        EXPECT_EQ(9u, d.version);
        EXPECT_EQ(c.dataSize, d.dataSize);
        EXPECT_EQ(c.flags, d.flags);
        EXPECT_EQ(c.icon, d.paletteIcon1);
        // The icons come in consecutive pairs: 172 for BevelButton means 172 and 173.
        EXPECT_EQ(c.icon + 1, d.paletteIcon2);
        EXPECT_EQ(c.width, d.defaultWidth);
        EXPECT_EQ(c.height, d.defaultHeight);
        EXPECT_EQ(nullptr, d.reservedTable1);
        EXPECT_EQ(0u, d.reservedCount1);
        EXPECT_EQ(nullptr, d.reservedTable2);
        EXPECT_EQ(0u, d.reservedCount2);
    }
}

// Looks each class up by name and compares its property table field by field. Order inside the
// table counts, since row i is held against expected row i.
TEST(DefinitionRows, PropertyRowsWordByWord) {
    harness::EmulatedHost host;
    for (const ClassRows& c : Classes()) {
        const ControlDefinition* d = host.Definition(c.name);
        ASSERT_NE(nullptr, d) << c.name;
        // Fatal, so that the loop below does not index past the end of a shorter table in the
        // plugin.
        ASSERT_EQ(c.properties.size(), d->propertyCount) << c.name;
        // The pointer must be null exactly when the class has no properties; a non-null pointer to
        // an empty table fails too.
        EXPECT_EQ(c.properties.empty(), d->properties == nullptr) << c.name;
        for (size_t i = 0; i < c.properties.size(); ++i) {
            const PropertyEntry& row = d->properties[i];
            const PropertyRow& expected = c.properties[i];
            SCOPED_TRACE(std::string(c.name) + "." + expected.name);
            EXPECT_STREQ(expected.group, row.group);
            EXPECT_STREQ(expected.name, row.name);
            EXPECT_STREQ(expected.type, row.type);
            EXPECT_EQ(expected.flags, row.flags);
            // These two come before AccessOf, which would report a null word as kFunction and let
            // a missing getter or setter pass.
            ASSERT_NE(nullptr, row.getter);
            ASSERT_NE(nullptr, row.setter);
            EXPECT_EQ(expected.getter, AccessOf(row.getter));
            EXPECT_EQ(expected.setter, AccessOf(row.setter));
            EXPECT_EQ(expected.param, row.param);
            EXPECT_EQ(nullptr, row.reservedProc);
            // The count has to agree before the pointer range below is built from it.
            ASSERT_EQ(expected.enumEntries.size(), row.enumCount);
            // The range constructor copies the C strings into a Texts, so the comparison is by
            // text and by position, not by address.
            if (row.enumCount == 0) EXPECT_EQ(nullptr, row.enumEntries);
            else EXPECT_EQ(expected.enumEntries, Texts(row.enumEntries, row.enumEntries + row.enumCount));
        }
    }
}

// Covers the remaining tables of a definition. For each one the count is asserted before any row
// is read, and the pointer must be null exactly when the count is 0.
TEST(DefinitionRows, MethodEventAndAttributeRows) {
    harness::EmulatedHost host;
    for (const ClassRows& c : Classes()) {
        SCOPED_TRACE(c.name);
        const ControlDefinition& d = *host.Definition(c.name);
        ASSERT_EQ(c.methods.size(), d.methodCount);
        EXPECT_EQ(c.methods.empty(), d.methods == nullptr);
        for (size_t i = 0; i < c.methods.size(); ++i) {
            const MethodEntry& row = d.methods[i];
            EXPECT_STREQ(c.methods[i].declaration, row.declaration);
            EXPECT_NE(nullptr, row.function);
            // Checks both directions: an assign function that is missing from List fails, and so
            // does one that turns up on any other method.
            EXPECT_EQ(c.methods[i].assignable, row.assignFunction != nullptr) << row.declaration;
            EXPECT_EQ(0u, row.flags);
        }
        ASSERT_EQ(c.events.size(), d.eventCount);
        EXPECT_EQ(c.events.empty(), d.events == nullptr);
        for (size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(c.events[i], d.events[i].declaration);
            // The number is the host's to choose, so the test asks only that it is no longer zero.
            EXPECT_NE(0u, d.events[i].hostId) << "the host wrote its identifier";
        }
        // Only BevelButton sets actionSource. The other classes must leave all three fields empty,
        // and the continue keeps them from the attribute reads below.
        if (!c.actionSource) {
            EXPECT_EQ(nullptr, d.interfaces);
            EXPECT_EQ(nullptr, d.attributes);
            EXPECT_EQ(0u, d.attributeCount);
            continue;
        }
        EXPECT_STREQ("ActionSource", d.interfaces);
        ASSERT_EQ(1u, d.attributeCount);
        EXPECT_STREQ("ActionSource", d.attributes[0].name);
        EXPECT_STREQ("%1 pressed", d.attributes[0].value);
        // EXPECT_STREQ tells an empty string from a null pointer, so this word must point to an
        // empty string.
        EXPECT_STREQ("", d.attributes[0].extra);
    }
}

// The slots filled and no others; the slots every class fills (close, state changed,
// native handle) do nothing, and no control has a window of its own.
TEST(DefinitionRows, BehaviourSlotsFilled) {
    harness::EmulatedHost host;
    for (const ClassRows& c : Classes()) {
        SCOPED_TRACE(c.name);
        const ControlDefinition& d = *host.Definition(c.name);
        ASSERT_NE(nullptr, d.behaviour);
        // Reads the table as a plain array of pointers, so that a slot number is an index and
        // unfilled slots can be found without naming the members.
        const void* const* slots = reinterpret_cast<const void* const*>(d.behaviour);
        std::set<int> filled;
        for (int slot = 0; slot < 28; ++slot)
            if (slots[slot]) filled.insert(slot);
        // Comparing whole sets catches a slot that is missing as well as one too many. Separator,
        // for instance, must give exactly 0, 1, 2, 9, 10, 12, 19 and 21.
        EXPECT_EQ(c.slots, filled);
        // The rectangle takes top, left, bottom, right, so height comes before width: LittleArrows
        // gets {0, 0, 23, 13}. The casts are needed because braces refuse to narrow int32_t; the
        // largest default side is 64.
        harness::PlacedControl& placed = host.Place(c.name, {0, 0, static_cast<int16_t>(c.height),
                                                             static_cast<int16_t>(c.width)});
        EXPECT_EQ(0, placed.NativeHandle());
        // The control is taken away before the next class is placed, and the reference is not used
        // after this.
        host.Remove(placed);
    }
}

}  // namespace
