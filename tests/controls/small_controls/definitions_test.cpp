// The behaviour slots and event rows the host reads for Separator, Placard and PopupArrow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/emulated_host.h"

namespace {

// One expected class: the name the host looks it up by, its filled slots, and its event
// declarations in the order the definition lists them.
struct ClassRows {
    const char* name;
    std::set<int> slots;  // the filled ones; every other slot is null
    std::vector<std::string> events;
};

const std::vector<std::string> kMouseEvents = {
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "MouseDrag(X As Integer, Y As Integer)",
    "MouseUp(X As Integer, Y As Integer)",
};

TEST(SmallControlDefinitions, FillExactlyTheirSlotsAndDeclareTheirEvents) {
    const ClassRows classes[] = {
        {"Separator", {0, 1, 2, 9, 10, 12, 19, 21}, {}},
        {"Placard", {0, 2, 3, 4, 5, 10, 12, 13, 19, 21}, kMouseEvents},
        {"PopupArrow", {2, 3, 4, 5, 9, 10, 12, 19, 21}, kMouseEvents},
    };
    harness::EmulatedHost host;
    for (const ClassRows& rows : classes) {
        SCOPED_TRACE(rows.name);
        // A missing class ends the whole test here, so the classes after it in the table are not
        // checked.
        const ControlDefinition* d = host.Definition(rows.name);
        ASSERT_NE(nullptr, d);
        // Reads the behaviour struct as a plain array of 28 pointers, which lets a slot be checked
        // by number, both for being filled and for being null.
        const void* const* slots = reinterpret_cast<const void* const*>(d->behaviour);
        for (int slot = 0; slot < 28; ++slot)
            EXPECT_EQ(rows.slots.count(slot) == 1, slots[slot] != nullptr) << "slot " << slot;
        // Has to be fatal: the loop below indexes the definition's events by the expected count.
        ASSERT_EQ(rows.events.size(), d->eventCount);
        for (size_t i = 0; i < rows.events.size(); ++i) EXPECT_EQ(rows.events[i], d->events[i].declaration);
        EXPECT_EQ(0u, d->methodCount);
        EXPECT_EQ(nullptr, d->interfaces);
        EXPECT_EQ(0u, d->attributeCount);
    }
}

}  // namespace
