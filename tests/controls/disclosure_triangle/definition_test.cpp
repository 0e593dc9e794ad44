// The rows and slots the host reads from the DisclosureTriangle definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace {

// Rows are compared by index, so their order is checked as well as their content; a row moved to
// another position fails even if nothing in it changed.
TEST(DisclosureTriangleDefinition, PropertyRowsAsTheHostReadsThem) {
    harness::EmulatedHost host;
    const ControlDefinition* d = host.Definition("DisclosureTriangle");
    ASSERT_NE(nullptr, d);
    ASSERT_EQ(3u, d->propertyCount);
    struct Row {
        const char* group;
        const char* name;
        const char* type;
        uint32_t flags;
        bool directSetter;
        // For Value and AcceptFocus this is the byte offset of the field in the instance data: 4
        // and 18, the same bytes the other tests read directly.
        int32_t param;
    };
    const Row rows[] = {
        {"Initial State", "Value", "Boolean", 0, false, 4},
        {"Appearance", "Facing", "Integer", 1, true, 8},
        {"Behavior", "AcceptFocus", "Boolean", 0, true, 18},
    };
    for (int i = 0; i < 3; ++i) {
        const PropertyEntry& p = d->properties[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_STREQ(rows[i].group, p.group);
        EXPECT_STREQ(rows[i].name, p.name);
        EXPECT_STREQ(rows[i].type, p.type);
        EXPECT_EQ(rows[i].flags, p.flags);
        EXPECT_EQ(DIRECT_ACCESS, p.getter);
        // Only Value expects false here, so its setter must be a real function. The null check
        // below then rules out an empty entry.
        EXPECT_EQ(rows[i].directSetter, p.setter == DIRECT_ACCESS);
        EXPECT_NE(nullptr, p.setter);
        EXPECT_EQ(rows[i].param, p.param);
        EXPECT_EQ(nullptr, p.reservedProc);
    }
    // An assertion rather than an expectation, because the next two lines index the entries and
    // must not run on a shorter list.
    ASSERT_EQ(2u, d->properties[1].enumCount);
    EXPECT_STREQ("=#497", d->properties[1].enumEntries[0]);
    EXPECT_STREQ("=#498", d->properties[1].enumEntries[1]);
    EXPECT_EQ(0u, d->properties[0].enumCount);
    EXPECT_EQ(0u, d->properties[2].enumCount);
    EXPECT_EQ(0u, d->methodCount);
    EXPECT_EQ(nullptr, d->interfaces);
    EXPECT_EQ(0u, d->attributeCount);
}

TEST(DisclosureTriangleDefinition, EventsInOrderAndTheSlotsItFills) {
    harness::EmulatedHost host;
    const ControlDefinition* d = host.Definition("DisclosureTriangle");
    ASSERT_NE(nullptr, d);
    ASSERT_EQ(3u, d->eventCount);
    EXPECT_STREQ("Action", d->events[0].declaration);
    EXPECT_STREQ("GotFocus", d->events[1].declaration);
    EXPECT_STREQ("LostFocus", d->events[2].declaration);
    // The behaviour struct is read as a plain array of pointers, so slot numbers are positions in
    // units of one pointer.
    const void* const* slots = reinterpret_cast<const void* const*>(d->behaviour);
    std::vector<int> filled;
    for (int i = 0; i < 28; ++i)
        if (slots[i]) filled.push_back(i);
    // Comparing the whole list catches a slot that was emptied as well as one newly filled.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 17, 19, 20, 21, 25}), filled);
}

TEST(DisclosureTriangleDefinition, ConstructionClearsPressAndFocusAndLeavesTheRest) {
    harness::EmulatedHost host;
    harness::PlacedControl& c = host.Place("DisclosureTriangle", {0, 0, 18, 18}, false);
    // A non-zero pattern makes any write of zero visible, which freshly zeroed memory would hide.
    for (uint32_t i = 0; i < 24; ++i) c.Field<uint8_t>(i) = 0x5A;
    c.Construct();
    for (uint32_t i = 0; i < 24; ++i) {
        const bool cleared = i == 16 || i == 18 || i == 19;  // pressed, AcceptFocus, hasFocus
        EXPECT_EQ(cleared ? 0 : 0x5A, c.Field<uint8_t>(i)) << "byte " << i;
    }
    EXPECT_EQ(0, c.NativeHandle());
}

}  // namespace
