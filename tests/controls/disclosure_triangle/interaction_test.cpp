// Mouse tracking, the Value setter, keys and focus, compared as whole call logs of the
// emulated host; the pressed look is read back at the moment it is drawn.
#include "triangle_fixture.h"

namespace triangle_test {
namespace {

using harness::kLogGraphics;
using harness::kLogGraphicsReleased;
using harness::kLogInvalidate;

// Themes are forced off before a test places its triangle, so the pixel checks see the classic
// form. Sleeps are logged alongside drawing and events, which lets one log comparison cover their
// order too.
class DisclosureTriangleInteraction : public TriangleTest {
protected:
    void SetUp() override {
        TriangleTest::SetUp();
        harness::Platform().forcedThemeActive = 0;
        LogSleeps();
    }
    // A pixel inside the triangle's fill for the default closed shape at (30, 20).
    COLORREF Fill() const { return host_.Pixel(30 + 5, 20 + 9); }
    bool Value(harness::PlacedControl& c) { return c.GetBoolean("Value"); }
};

// Acquiring and releasing graphics with no invalidate between them is the mark of an immediate
// draw, as opposed to one left to a later host redraw.
const Texts kDrawnAtOnce = {kLogGraphics, kLogGraphicsReleased};

TEST_F(DisclosureTriangleInteraction, ClickDrawsThePressAtOnceThenTogglesAndFiresAction) {
    harness::PlacedControl& c = Place();
    // Both flags start at the opposite of what is expected, so the checks below also fail if the
    // handler never runs.
    bool valueSeen = false, pressedSeen = true;
    host_.onEvent = [&](harness::PlacedControl& control, const std::string& name) {
        if (name != "Action") return;
        valueSeen = Value(control);
        pressedSeen = control.Field<uint8_t>(kPressedOffset) != 0;
    };
    // The default bounds are top 20, left 30, bottom 38, right 48, so (31, 21) lies one pixel in
    // from the top-left corner.
    EXPECT_TRUE(c.MouseDown(31, 21));
    EXPECT_EQ(kDrawnAtOnce, TakeLog());
    EXPECT_EQ(shadow_, Fill()) << "the pressed look is on the window before the release";
    c.MouseUp(31, 21);
    // A click invalidates before it fires Action. The Value setter does it the other way round, so
    // the two orders are checked separately.
    EXPECT_EQ((Texts{kLogInvalidate, "Action()"}), TakeLog());
    EXPECT_TRUE(Value(c));
    EXPECT_TRUE(valueSeen) << "the handler sees the new Value";
    EXPECT_FALSE(pressedSeen);
    // A second click closes it again.
    c.MouseDown(47, 37);  // the last pixel inside
    c.MouseUp(47, 37);
    EXPECT_EQ((Texts{kLogGraphics, kLogGraphicsReleased, kLogInvalidate, "Action()"}), TakeLog());
    EXPECT_FALSE(Value(c));
}

TEST_F(DisclosureTriangleInteraction, DraggingOutDrawsReleasedAndAReleaseOutsideChangesNothing) {
    harness::PlacedControl& c = Place();
    c.MouseDown(35, 25);
    c.MouseDrag(36, 26);  // still inside: nothing to draw
    c.MouseDrag(48, 26);  // the right edge is outside
    EXPECT_EQ(face_, Fill()) << "released look drawn at once";
    c.MouseDrag(60, 60);
    c.MouseUp(60, 60);
    // Only two draws for five mouse calls: one for the press and one for crossing the right edge.
    // Moves that stay on the same side of the boundary draw nothing, and neither does the release
    // outside.
    EXPECT_EQ((Texts{kLogGraphics, kLogGraphicsReleased, kLogGraphics, kLogGraphicsReleased}), TakeLog());
    EXPECT_FALSE(Value(c));
    EXPECT_EQ(0, c.Field<uint8_t>(kPressedOffset));
}

TEST_F(DisclosureTriangleInteraction, DraggingBackInPressesAgainAndTheReleaseCounts) {
    harness::PlacedControl& c = Place();
    c.MouseDown(35, 25);
    c.MouseDrag(35, 19);  // above the top
    c.MouseDrag(35, 20);  // the top row is inside
    EXPECT_EQ(shadow_, Fill());
    c.MouseUp(35, 20);
    // Three draws, for the press, leaving and coming back, then the release inside adds the
    // invalidate and the event.
    EXPECT_EQ((Texts{kLogGraphics, kLogGraphicsReleased, kLogGraphics, kLogGraphicsReleased, kLogGraphics,
                     kLogGraphicsReleased, kLogInvalidate, "Action()"}),
              TakeLog());
    EXPECT_TRUE(Value(c));
}

TEST_F(DisclosureTriangleInteraction, MouseDownOutsideIsNotTaken) {
    harness::PlacedControl& c = Place();
    // Each of the three points misses by the smallest step: x 29 is just left of 30, x 48 equals
    // the right bound and y 38 equals the bottom bound, both of which are exclusive.
    EXPECT_FALSE(c.MouseDown(29, 25));
    EXPECT_FALSE(c.MouseDown(48, 25));
    EXPECT_FALSE(c.MouseDown(35, 38));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(0, c.Field<uint8_t>(kPressedOffset));
}

TEST_F(DisclosureTriangleInteraction, DisabledTakesTheClickAndDoesNothing) {
    harness::PlacedControl& c = Place();
    // Puts the released look on the window first, so that the fill check at the end has a
    // face-coloured pixel to find unchanged. The log is then cleared of whatever this drawing
    // left.
    c.Redraw();
    host_.ClearLog();
    c.enabled = false;
    // The press is reported as taken even though it has no effect, unlike a press outside the
    // bounds, which returns false.
    EXPECT_TRUE(c.MouseDown(35, 25));
    c.MouseDrag(60, 60);
    c.MouseDrag(35, 25);
    c.MouseUp(35, 25);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(Value(c));
    EXPECT_EQ(0, c.Field<uint8_t>(kPressedOffset));
    EXPECT_EQ(face_, Fill()) << "nothing drawn";
}

TEST_F(DisclosureTriangleInteraction, ClickWithoutAnActionHandler) {
    harness::PlacedControl& c = Place();
    c.Detach("Action");
    c.MouseDown(35, 25);
    c.MouseUp(35, 25);
    // Without a handler the log simply lacks the event; the toggle and the invalidate still
    // happen.
    EXPECT_EQ((Texts{kLogGraphics, kLogGraphicsReleased, kLogInvalidate}), TakeLog());
    EXPECT_TRUE(Value(c));
}

TEST_F(DisclosureTriangleInteraction, ValueSetterAlwaysFiresActionThenInvalidates) {
    harness::PlacedControl& c = Place();
    bool valueSeen = false;
    host_.onEvent = [&](harness::PlacedControl& control, const std::string&) { valueSeen = Value(control); };
    c.SetBoolean("Value", true);
    EXPECT_TRUE(valueSeen);
    c.SetBoolean("Value", true);  // the same value again
    c.SetBoolean("Value", false);
    EXPECT_FALSE(valueSeen);
    c.SetBoolean("Value", false);
    // Four calls give four pairs, including the two that set a value already held, so the setter
    // does not compare old and new.
    EXPECT_EQ((Texts{"Action()", kLogInvalidate, "Action()", kLogInvalidate, "Action()", kLogInvalidate, "Action()",
                     kLogInvalidate}),
              TakeLog());
    EXPECT_EQ(0, c.hostRedrawsAfterSet) << "the row leaves redrawing to the setter";
}

TEST_F(DisclosureTriangleInteraction, ValueSetterKeepsTheLowByteAsOpenOrClosed) {
    harness::PlacedControl& c = Place();
    // The setter is called through the row's own pointer so that full 32-bit values, not just true
    // and false, can be passed to it.
    typedef void(QORA_CALL * Setter)(ControlInstance, int32_t, int32_t);
    const PropertyEntry* row = c.Property("Value");
    const Setter set = reinterpret_cast<Setter>(const_cast<void*>(row->setter));
    // Only the low byte counts, and any non-zero low byte is stored as 1: 0x100 has low byte 0 and
    // stores 0, while 0xFF and -1 both have low byte 0xFF and store 1.
    const struct {
        int32_t given;
        uint8_t stored;
    } cases[] = {{1, 1}, {0, 0}, {0xFF, 1}, {0x100, 0}, {0x101, 1}, {-1, 1}};
    for (const auto& k : cases) {
        set(c.Instance(), row->param, k.given);
        EXPECT_EQ(k.stored, c.Field<uint8_t>(4)) << "given " << k.given;
    }
}

TEST_F(DisclosureTriangleInteraction, ActionSlotFiresAction) {
    harness::PlacedControl& c = Place();
    c.Action(7);
    EXPECT_EQ(Texts{"Action()"}, TakeLog());
    EXPECT_FALSE(Value(c)) << "performing the action does not toggle";
}

TEST_F(DisclosureTriangleInteraction, HoverFollowsEnterAndExit) {
    harness::PlacedControl& c = Place();
    c.MouseEnter();
    EXPECT_EQ(1, c.Field<uint8_t>(kHoverOffset));
    c.MouseExit();
    EXPECT_EQ(0, c.Field<uint8_t>(kHoverOffset));
    EXPECT_EQ((Texts{kLogInvalidate, kLogInvalidate}), TakeLog());
}

TEST_F(DisclosureTriangleInteraction, WithoutAcceptFocusNoFocusAndNoKeys) {
    harness::PlacedControl& c = Place();
    EXPECT_FALSE(c.AcceptFocus());
    // Focus is offered although AcceptFocus is off; the control must ignore it, leaving hasFocus
    // at 0 and firing no event. The keys below are refused for the same reason.
    c.GainedFocus();
    EXPECT_EQ(0, c.Field<uint8_t>(kHasFocusOffset));
    for (int32_t ch : {32, 13}) EXPECT_FALSE(c.KeyDown(ch, ch));
    c.LostFocus();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(harness::Platform().sleeps.empty());
}

TEST_F(DisclosureTriangleInteraction, FocusComesAndGoesWithAcceptFocus) {
    harness::PlacedControl& c = Place();
    c.SetBoolean("AcceptFocus", true);
    EXPECT_TRUE(c.AcceptFocus());
    c.GainedFocus();
    EXPECT_EQ(1, c.Field<uint8_t>(kHasFocusOffset));
    c.LostFocus();
    EXPECT_EQ(0, c.Field<uint8_t>(kHasFocusOffset));
    // Both directions invalidate first and then fire their event.
    EXPECT_EQ((Texts{kLogInvalidate, "GotFocus()", kLogInvalidate, "LostFocus()"}), TakeLog());
    EXPECT_FALSE(c.KeyDown(32)) << "focus gone: keys ignored";
}

TEST_F(DisclosureTriangleInteraction, SpaceAndReturnClickWithATenMillisecondPressedLook) {
    harness::PlacedControl& c = Place();
    Focus(c);
    host_.ClearLog();
    COLORREF duringPause = 0;
    // Replaces the hook installed in SetUp, so it has to write the sleep entry itself as well as
    // sample the pixel. Sampling during the pause is the only chance to see the pressed look
    // before the key click ends.
    harness::Platform().onSleep = [&](DWORD ms) {
        host_.AddLog(nullptr, "sleep " + std::to_string(ms));
        duringPause = Fill();
    };
    const Texts keyClick = {kLogGraphics, kLogGraphicsReleased, "sleep 10", kLogInvalidate, "Action()"};
    EXPECT_TRUE(c.KeyDown(32, 0));
    EXPECT_EQ(keyClick, TakeLog());
    EXPECT_EQ(shadow_, duringPause);
    EXPECT_TRUE(Value(c));
    // The character 13 decides; the unrelated key code 99 is ignored.
    EXPECT_TRUE(c.KeyDown(13, 99));
    EXPECT_EQ(keyClick, TakeLog());
    EXPECT_FALSE(Value(c));
    EXPECT_EQ((std::vector<DWORD>{10, 10}), harness::Platform().sleeps);
    // Other characters are not taken, whatever the key code says.
    for (int32_t ch : {0, 9, 30, 31, 65, 97, 288, -32}) EXPECT_FALSE(c.KeyDown(ch, 32)) << ch;
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DisclosureTriangleInteraction, SpaceOnAFocusedDisabledTriangleIsTakenAndTogglesNothing) {
    harness::PlacedControl& c = Place();
    Focus(c);
    host_.ClearLog();
    c.enabled = false;
    EXPECT_TRUE(c.KeyDown(32));
    // The pause still happens, but with no drawing before it and no invalidate or event after it.
    EXPECT_EQ(Texts{"sleep 10"}, TakeLog());
    EXPECT_FALSE(Value(c));
}

}  // namespace
}  // namespace triangle_test
