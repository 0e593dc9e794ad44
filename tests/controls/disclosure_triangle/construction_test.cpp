// What DisclosureTriangle's construction sets and leaves. Its rows and slots are checked
// with every class's (tests/registry/definition_rows_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace {

TEST(DisclosureTriangleConstruction, ClearsPressAndFocusAndLeavesTheRest) {
    harness::EmulatedHost host;
    harness::PlacedControl& c = host.Place("DisclosureTriangle", {0, 0, 18, 18}, false);
    for (uint32_t i = 0; i < 24; ++i) c.Field<uint8_t>(i) = 0x5A;
    c.Construct();
    for (uint32_t i = 0; i < 24; ++i) {
        const bool cleared = i == 16 || i == 18 || i == 19;  // pressed, AcceptFocus, hasFocus
        EXPECT_EQ(cleared ? 0 : 0x5A, c.Field<uint8_t>(i)) << "byte " << i;
    }
    EXPECT_EQ(0, c.NativeHandle());
}

}  // namespace
