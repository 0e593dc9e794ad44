// The three classes that only pass the mouse on to the user's handlers: Placard,
// PopupArrow and ImageWell. Each fires MouseDown, MouseDrag and MouseUp with coordinates
// relative to its bounds as they are at each call, hands MouseDown's answer back, and
// fires nothing without a handler; a disabled image well refuses the press, the other two
// pass it on whatever their state.
#include <gtest/gtest.h>

#include <string>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using harness::Texts;

struct PassThrough {
    const char* name;
    bool disabledRefusesPress;
    bool hasValue;  // a Boolean Value property a click must leave alone
};

const PassThrough kClasses[] = {{"Placard", false, true}, {"PopupArrow", false, false}, {"ImageWell", true, false}};

class PassThroughMouse : public ::testing::Test {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host_, test_common::kWhileControlsPlaced); }
    harness::PlacedControl& Place(const PassThrough& k) {
        host_.ClearLog();
        return host_.Place(k.name, {40, 100, 104, 164});
    }

    harness::EmulatedHost host_;
};

TEST_F(PassThroughMouse, EventsSeeCoordinatesRelativeToTheBoundsAtEachCall) {
    for (const PassThrough& k : kClasses) {
        SCOPED_TRACE(k.name);
        harness::PlacedControl& c = Place(k);
        EXPECT_FALSE(c.MouseDown(110, 45));
        c.MouseDrag(90, 30);  // left of and above the control
        c.MouseUp(163, 103);
        // After a move the same point lies elsewhere in the control.
        c.bounds = {10, 10, 74, 74};
        c.MouseDown(110, 45);
        EXPECT_EQ((Texts{"MouseDown(10, 5)", "MouseDrag(-10, -10)", "MouseUp(63, 63)", "MouseDown(100, 35)"}),
                  c.LogTexts());
        host_.Remove(c);
    }
}

TEST_F(PassThroughMouse, MouseDownHandsTheHandlersAnswerBack) {
    for (const PassThrough& k : kClasses) {
        SCOPED_TRACE(k.name);
        harness::PlacedControl& c = Place(k);
        c.SetEventResult("MouseDown", 1);
        EXPECT_TRUE(c.MouseDown(110, 50));
        c.SetEventResult("MouseDown", 0);
        EXPECT_FALSE(c.MouseDown(110, 50));
        c.SetEventResult("MouseDown", 1);
        c.Detach("MouseDown");
        EXPECT_FALSE(c.MouseDown(110, 50)) << "no handler: false";
        EXPECT_EQ((Texts{"MouseDown(10, 10)", "MouseDown(10, 10)"}), c.LogTexts());
        host_.Remove(c);
    }
}

TEST_F(PassThroughMouse, WithoutHandlersNothingFires) {
    for (const PassThrough& k : kClasses) {
        SCOPED_TRACE(k.name);
        harness::PlacedControl& c = Place(k);
        c.Detach("MouseDown");
        c.Detach("MouseDrag");
        c.Detach("MouseUp");
        EXPECT_FALSE(c.MouseDown(105, 45));
        c.MouseDrag(105, 45);
        c.MouseUp(105, 45);
        c.SpecialBackground();
        EXPECT_EQ(Texts(), c.LogTexts());
        host_.Remove(c);
    }
}

// A press changes nothing of the control's own: the placard's Value stays as it was.
TEST_F(PassThroughMouse, DisabledControlsPassDragAndUpOnAndThePressWhereTheClassDoes) {
    for (const PassThrough& k : kClasses) {
        SCOPED_TRACE(k.name);
        harness::PlacedControl& c = Place(k);
        c.enabled = false;
        c.SetEventResult("MouseDown", 1);
        EXPECT_EQ(!k.disabledRefusesPress, c.MouseDown(105, 45));
        c.MouseDrag(95, 60);
        c.MouseUp(106, 47);
        Texts expected = {"MouseDrag(-5, 20)", "MouseUp(6, 7)"};
        if (!k.disabledRefusesPress) expected.insert(expected.begin(), "MouseDown(5, 5)");
        EXPECT_EQ(expected, c.LogTexts());
        if (k.hasValue) {
            EXPECT_FALSE(c.GetBoolean("Value"));
        }
        host_.Remove(c);
    }
}

}  // namespace
