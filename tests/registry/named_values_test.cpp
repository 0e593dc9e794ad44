// The repository's names for enumerated values against the DLL's own rows: every entry of
// every enumerated row has exactly one name, whose host text is the entry, and no name
// belongs to a row or value the DLL lacks; every class has its note.
#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>

#include "harness/emulated_host.h"
#include "registry/class_notes.h"
#include "registry/named_values.h"

namespace {

// Counts the names given to one value of one property and leaves the host text of the last match
// in hostText, which stays untouched when nothing matches.
int NamesOf(const char* className, const char* property, int32_t value, std::string* hostText) {
    int count = 0;
    for (const named_values::NamedValue& v : named_values::kNamedValues)
        if (strcmp(v.className, className) == 0 && strcmp(v.property, property) == 0 && v.value == value) {
            // Counting on past the first match lets the caller tell a missing name (0) from a
            // doubled one (2).
            ++count;
            *hostText = v.hostText;
        }
    return count;
}

TEST(NamedValues, EveryEnumerationEntryOfTheDllHasOneName) {
    harness::EmulatedHost host;
    int entries = 0;
    for (const ControlDefinition* d : host.Registered()) {
        for (uint32_t i = 0; i < d->propertyCount; ++i) {
            const PropertyEntry& row = d->properties[i];
            if (!row.enumEntries) continue;
            // The value is the entry's index: in CaptionAlign "=#484" is 0 and "=#487" is 3.
            for (uint32_t value = 0; value < row.enumCount; ++value, ++entries) {
                std::string hostText;
                EXPECT_EQ(1, NamesOf(d->name, row.name, static_cast<int32_t>(value), &hostText))
                    << d->name << "." << row.name << " " << value;
                EXPECT_EQ(row.enumEntries[value], hostText) << d->name << "." << row.name << " " << value;
            }
        }
    }
    // Once each entry has exactly one name, equal totals leave no name over. The expected property
    // rows give 34 entries for BevelButton, 8 for PopupArrow and 2 for DisclosureTriangle, 44 in
    // all.
    EXPECT_EQ(static_cast<int>(sizeof named_values::kNamedValues / sizeof named_values::kNamedValues[0]), entries)
        << "names of values that no enumeration entry of the DLL has";
}

TEST(NamedValues, NamesAreIdentifiersUniqueWithinTheirProperty) {
    std::set<std::string> seen;
    for (const named_values::NamedValue& v : named_values::kNamedValues) {
        SCOPED_TRACE(std::string(v.className) + "." + v.property + " " + v.name);
        // The key includes class and property, so two properties may use the same name.
        EXPECT_TRUE(seen.insert(std::string(v.className) + "." + v.property + "." + v.name).second);
        // An empty name fails here as well, since its first character is the terminator.
        ASSERT_TRUE(v.name[0] >= 'A' && v.name[0] <= 'Z');
        for (const char* c = v.name; *c; ++c)
            EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'));
        EXPECT_GT(strlen(v.meaning), 0u);
    }
}

TEST(ClassNotes, OneNoteForEachRegisteredClassAndNoOther) {
    harness::EmulatedHost host;
    std::set<std::string> registered, noted;
    for (const ControlDefinition* d : host.Registered()) registered.insert(d->name);
    for (const class_notes::ClassNote& note : class_notes::kClassNotes) {
        // Checked at insertion, because the set would swallow a second note for a class and the
        // final comparison would not see it.
        EXPECT_TRUE(noted.insert(note.className).second) << note.className;
        EXPECT_GT(strlen(note.purpose), 0u);
        EXPECT_GT(strlen(note.behaviour), 0u);
    }
    // Sets compare without regard to order, so the notes need not follow registration order.
    EXPECT_EQ(registered, noted);
}

}  // namespace
