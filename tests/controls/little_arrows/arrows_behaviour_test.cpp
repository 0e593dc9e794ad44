// Clicks, auto-repeat on the intercepted clock, dragging between the buttons, the arrow
// keys with their pressed flash, focus, and the definition rows the host reads.
#include "arrows_fixture.h"

#include <string>

namespace arrows_test {
namespace {

using harness::kLogGraphics;
using harness::kLogGraphicsReleased;
using harness::kLogInvalidate;

const char* const kBothClasses[] = {"LittleArrows", "UpDownArrows"};
const Texts kDrawnAtOnce = {kLogGraphics, kLogGraphicsReleased};

Texts Then(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ArrowsBehaviour : public ArrowsTest {
protected:
    ArrowsBehaviour() {
        harness::Platform().forcedThemeActive = 0;
        harness::Platform().clockFrozen = true;
        SetClock(16000);
    }
    static void SetClock(DWORD milliseconds) { harness::Platform().tickCount = milliseconds; }

    // A drag at a clock reading, marked in the log so that whole logs read as a timeline.
    void DragAt(harness::PlacedControl& c, DWORD milliseconds, int x, int y, const std::string& label = "") {
        SetClock(milliseconds);
        Host().AddLog(c.Instance(), label + "drag " + std::to_string(milliseconds));
        c.MouseDrag(x, y);
    }
};

// Bounds larger than the arrows: only the 13 x 23 area at the top-left answers the mouse.
TEST_F(ArrowsBehaviour, WhereAClickLands) {
    struct Case {
        int dx, dy;
        const char* fired;  // null: the click is refused
    };
    const Case cases[] = {
        {0, 0, "Up()"},    {12, 0, "Up()"},     {5, 10, "Up()"},  {5, 11, "Up()"},  // the divider row
        {5, 12, "Down()"}, {12, 22, "Down()"},  {0, 22, "Down()"},
        {13, 5, nullptr},  {5, 23, nullptr},    {30, 30, nullptr}, {-1, 5, nullptr}, {5, -1, nullptr},
    };
    for (const char* className : kBothClasses)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(className) + " at " + std::to_string(k.dx) + "," + std::to_string(k.dy));
            harness::PlacedControl& c = Place(className, {40, 60, 80, 100});
            const bool taken = c.MouseDown(60 + k.dx, 40 + k.dy);
            EXPECT_EQ(k.fired != nullptr, taken);
            EXPECT_EQ(k.fired ? Then({k.fired}, kDrawnAtOnce) : Texts{}, c.LogTexts());
            if (taken) c.MouseUp(60 + k.dx, 40 + k.dy);
            Host().Remove(c);
            Host().ClearLog();
        }
}

TEST_F(ArrowsBehaviour, DisabledRefusesTheClickAndFiresNothing) {
    harness::PlacedControl& c = Place("LittleArrows");
    c.enabled = false;
    EXPECT_FALSE(c.MouseDown(35, 24));
    EXPECT_TRUE(c.LogTexts().empty());
}

TEST_F(ArrowsBehaviour, WithoutAHandlerThePressStillDrawsAndIsTaken) {
    harness::PlacedControl& c = Place("UpDownArrows");
    c.Detach("Up");
    EXPECT_TRUE(c.MouseDown(35, 24));
    EXPECT_EQ(kDrawnAtOnce, c.LogTexts());
    ExpectPicture(c, ClassicPicture(1));
}

// Up at the press, then nothing until the tick clock (16 ms units) is more than 25 past the
// press tick, then one repeat per drag at most, at least 16 ms apart; releasing fires nothing.
TEST_F(ArrowsBehaviour, HoldingTheUpperArrowRepeatsAfterTheDelayAtTheSpacing) {
    harness::PlacedControl& c = Place("LittleArrows");
    SetClock(16000);  // tick 1000
    ASSERT_TRUE(c.MouseDown(35, 24));
    for (DWORD t : {16100u, 16415u, 16416u, 16420u, 16431u, 16432u, 16447u, 16448u, 16449u, 17000u})
        DragAt(c, t, 35, 24);
    c.MouseUp(35, 24);
    EXPECT_EQ((Texts{"Up()", kLogGraphics, kLogGraphicsReleased,  // the press
                     "drag 16100", "drag 16415",              // tick 1025: not yet past 1000 + 25
                     "drag 16416", "Up()",                    // tick 1026
                     "drag 16420", "drag 16431",              // within 15 ms of the last repeat
                     "drag 16432", "Up()",                    // 16 ms later
                     "drag 16447", "drag 16448", "Up()", "drag 16449", "drag 17000", "Up()",
                     kLogGraphics, kLogGraphicsReleased}),       // the release
              c.LogTexts());
}

TEST_F(ArrowsBehaviour, HoldingTheLowerArrowRepeatsDown) {
    harness::PlacedControl& c = Place("UpDownArrows");
    ASSERT_TRUE(c.MouseDown(35, 40));
    DragAt(c, 16415, 35, 40);
    DragAt(c, 16416, 35, 40);
    EXPECT_EQ((Texts{"Down()", kLogGraphics, kLogGraphicsReleased, "drag 16415", "drag 16416", "Down()"}),
              c.LogTexts());
}

// The last-repeat times belong to the classes, not to a control: a second control held at
// the same time waits for the spacing after the first one's repeat, in its own direction only.
TEST_F(ArrowsBehaviour, AllArrowControlsShareTheRepeatTimes) {
    harness::PlacedControl& a = Place("LittleArrows", {20, 30, 43, 43});
    harness::PlacedControl& b = Place("UpDownArrows", {20, 60, 43, 73});
    harness::PlacedControl& d = Place("LittleArrows", {20, 90, 43, 103});
    ASSERT_TRUE(a.MouseDown(35, 24));
    ASSERT_TRUE(b.MouseDown(65, 24));
    ASSERT_TRUE(d.MouseDown(95, 40));
    Host().ClearLog();
    DragAt(a, 16416, 35, 24, "a ");
    DragAt(b, 16420, 65, 24, "b ");
    DragAt(d, 16420, 95, 40, "d ");  // Down keeps its own time
    DragAt(b, 16431, 65, 24, "b ");
    DragAt(b, 16432, 65, 24, "b ");
    DragAt(a, 16440, 35, 24, "a ");
    EXPECT_EQ((Texts{"a drag 16416", "Up()", "b drag 16420", "d drag 16420", "Down()", "b drag 16431",
                     "b drag 16432", "Up()", "a drag 16440"}),
              Host().LogTexts());
}

// A press just before GetTickCount wraps keeps its delay and goes on repeating after the wrap.
TEST_F(ArrowsBehaviour, RepeatingCarriesOnAcrossTheClockWrap) {
    harness::PlacedControl& c = Place("UpDownArrows");
    SetClock(0xFFFFFE00u);  // tick 0x0FFFFFE0
    ASSERT_TRUE(c.MouseDown(35, 24));
    DragAt(c, 0xFFFFFF90u, 35, 24);  // 25 ticks later: not yet
    DragAt(c, 0xFFFFFFF0u, 35, 24);  // 31 ticks
    DragAt(c, 0x00000005u, 35, 24);  // 21 ms later, across the wrap
    DragAt(c, 0x00000100u, 35, 24);
    EXPECT_EQ((Texts{"Up()", kLogGraphics, kLogGraphicsReleased, "drag 4294967184", "drag 4294967280", "Up()",
                     "drag 5", "Up()", "drag 256", "Up()"}),
              c.LogTexts());
}

TEST_F(ArrowsBehaviour, AJustPressedArrowAcrossTheWrapWaitsItsDelay) {
    harness::PlacedControl& c = Place("LittleArrows");
    SetClock(0xFFFFFFF0u);
    ASSERT_TRUE(c.MouseDown(35, 24));
    DragAt(c, 0x00000100u, 35, 24);  // 17 ticks after the press
    DragAt(c, 0x00000190u, 35, 24);  // 26 ticks
    EXPECT_EQ((Texts{"Up()", kLogGraphics, kLogGraphicsReleased, "drag 256", "drag 400", "Up()"}), c.LogTexts());
}

// Off the pressed arrow the button is drawn released once and nothing fires; back on it,
// it is drawn pressed again and repeating resumes at once, the press tick unchanged.
TEST_F(ArrowsBehaviour, DraggingOffThePressedArrowAndBack) {
    harness::PlacedControl& c = Place("LittleArrows", {20, 30, 60, 70});
    ASSERT_TRUE(c.MouseDown(35, 24));
    DragAt(c, 16500, 35, 40);  // onto the lower arrow
    ExpectPicture(c, ClassicPicture(0));
    DragAt(c, 16600, 36, 41);
    DragAt(c, 16700, 50, 24);  // right of the arrows, inside the bounds
    DragAt(c, 16800, 35, 24);  // back
    ExpectPicture(c, ClassicPicture(1));
    DragAt(c, 16900, 35, 24);
    EXPECT_EQ((Texts{"Up()", kLogGraphics, kLogGraphicsReleased,
                     "drag 16500", kLogGraphics, kLogGraphicsReleased,
                     "drag 16600", "drag 16700",
                     "drag 16800", kLogGraphics, kLogGraphicsReleased, "Up()",
                     "drag 16900", "Up()"}),
              c.LogTexts());
}

// Left of or above the control counts as off the arrow, like right of or below it.
TEST_F(ArrowsBehaviour, DraggingLeftOfOrAboveTheControlReleases) {
    for (POINT off : {POINT{50, 104}, POINT{105, 60}, POINT{99, 100}, POINT{105, 99}}) {
        harness::PlacedControl& c = Place("UpDownArrows", {100, 100, 123, 113});
        ASSERT_TRUE(c.MouseDown(105, 104));
        Host().ClearLog();
        DragAt(c, 17000, off.x, off.y);
        EXPECT_EQ(Then({"drag 17000"}, kDrawnAtOnce), c.LogTexts()) << off.x << "," << off.y;
        ExpectPicture(c, ClassicPicture(0));
        c.MouseUp(off.x, off.y);
        Host().Remove(c);
    }
}

// The redraw slot notes what it drew, so that tracking does not draw the pressed arrow
// again; the offscreen redraw leaves that note alone.
TEST_F(ArrowsBehaviour, WhatTheRedrawSlotsLeaveForTracking) {
    struct Case {
        bool offscreen;
        Texts backOnTheArrow;
    };
    const Case cases[] = {{false, {"drag 16200"}}, {true, Then({"drag 16200"}, kDrawnAtOnce)}};
    for (const Case& k : cases) {
        harness::PlacedControl& c = Place("LittleArrows");
        ASSERT_TRUE(c.MouseDown(35, 24));
        DragAt(c, 16100, 35, 40);
        if (k.offscreen) {
            harness::GraphicsObject* g = Host().NewOffscreenGraphics(60, 60, 0, 0);
            c.OffscreenRedraw(g);
            Host().ReleaseObject(g);
        } else {
            c.Redraw();
        }
        Host().ClearLog();
        DragAt(c, 16200, 35, 24);
        EXPECT_EQ(k.backOnTheArrow, c.LogTexts()) << (k.offscreen ? "offscreen" : "redraw");
        c.MouseUp(35, 24);
        Host().Remove(c);
    }
}

// ---- Keys and focus ----------------------------------------------------------------------

class ArrowKeys : public ArrowsBehaviour {
protected:
    harness::PlacedControl& Focused() {
        harness::PlacedControl& c = Place("UpDownArrows");
        c.SetBoolean("AcceptFocus", true);
        c.GainedFocus();
        Host().ClearLog();
        // The pause goes into the log, with what the window showed at that moment.
        harness::Platform().onSleep = [this, &c](DWORD ms) {
            Host().AddLog(c.Instance(), "Sleep " + std::to_string(ms));
            atPause_ = Snapshot(c);
        };
        return c;
    }
    std::vector<COLORREF> atPause_;
};

// The pressed and released looks with the focus ring are taken from a click on the same
// control; the key flash must show the first during its pause and end with the second.
TEST_F(ArrowKeys, UpAndDownKeysStepOnceWithATenMillisecondFlash) {
    struct Case {
        int32_t charCode;
        const char* fired;
        int y;  // a click on the same button
    };
    for (const Case& k : {Case{30, "Up()", 24}, Case{31, "Down()", 40}}) {
        harness::PlacedControl& c = Focused();
        ASSERT_TRUE(c.MouseDown(35, k.y));
        const std::vector<COLORREF> pressed = Snapshot(c);
        c.MouseUp(35, k.y);
        const std::vector<COLORREF> released = Snapshot(c);
        ASSERT_NE(pressed, released);
        Host().ClearLog();
        harness::Platform().sleeps.clear();

        EXPECT_TRUE(c.KeyDown(k.charCode, 0x1234));
        EXPECT_EQ((Texts{k.fired, kLogGraphics, kLogGraphicsReleased, "Sleep 10", kLogGraphics, kLogGraphicsReleased}),
                  c.LogTexts());
        EXPECT_EQ(std::vector<DWORD>{10}, harness::Platform().sleeps) << "recorded, not slept";
        EXPECT_EQ(pressed, atPause_) << "pressed during the pause";
        EXPECT_EQ(released, Snapshot(c));
        harness::Platform().onSleep = nullptr;
        Host().Remove(c);
    }
}

TEST_F(ArrowKeys, OtherKeysAreNotTaken) {
    harness::PlacedControl& c = Focused();
    for (int32_t charCode : {0, 13, 28, 29, 32, int('U'), 0x1E00 + 30}) EXPECT_FALSE(c.KeyDown(charCode, 30)) << charCode;
    EXPECT_TRUE(c.LogTexts().empty());
    EXPECT_TRUE(harness::Platform().sleeps.empty());
}

// Neither the enabled state nor the key code is looked at.
TEST_F(ArrowKeys, ADisabledControlWithFocusStillSteps) {
    harness::PlacedControl& c = Focused();
    c.enabled = false;
    EXPECT_TRUE(c.KeyDown(31));
    EXPECT_EQ((Texts{"Down()", kLogGraphics, kLogGraphicsReleased, "Sleep 10", kLogGraphics, kLogGraphicsReleased}),
              c.LogTexts());
}

TEST_F(ArrowsBehaviour, WithoutFocusNoKeyIsTaken) {
    for (const char* className : kBothClasses) {
        harness::PlacedControl& c = Place(className);
        EXPECT_FALSE(c.KeyDown(30));
        EXPECT_FALSE(c.KeyDown(31));
        EXPECT_TRUE(c.LogTexts().empty()) << className;
        Host().Remove(c);
    }
    EXPECT_TRUE(harness::Platform().sleeps.empty());
}

TEST_F(ArrowsBehaviour, LittleArrowsNeverTakesFocus) {
    harness::PlacedControl& c = Place("LittleArrows");
    EXPECT_EQ(0u, c.Definition().propertyCount);
    EXPECT_FALSE(c.AcceptFocus());
    c.GainedFocus();
    EXPECT_FALSE(c.KeyDown(30));
    c.LostFocus();
    EXPECT_TRUE(c.LogTexts().empty());
}

TEST_F(ArrowsBehaviour, UpDownArrowsTakesFocusOnlyWithAcceptFocus) {
    harness::PlacedControl& c = Place("UpDownArrows");
    EXPECT_FALSE(c.AcceptFocus()) << "off when placed";
    c.GainedFocus();
    EXPECT_FALSE(c.KeyDown(30));
    c.LostFocus();
    EXPECT_TRUE(c.LogTexts().empty());

    c.SetBoolean("AcceptFocus", true);
    EXPECT_EQ(1, c.Field<uint8_t>(4));
    EXPECT_TRUE(c.AcceptFocus());
    c.GainedFocus();
    EXPECT_EQ(1, c.Field<uint8_t>(5)) << "hasFocus";
    c.LostFocus();
    EXPECT_FALSE(c.KeyDown(30));
    EXPECT_EQ((Texts{kLogInvalidate, "GainedFocus()", kLogInvalidate, "LostFocus()"}), c.LogTexts());
}

// ---- The rows the host reads ----------------------------------------------------------------

// The two classes' rows and slots word by word are checked with every class's
// (tests/registry/definition_rows_test.cpp). What the pair shares: each class has an event
// table of its own with the same rows, so the identifiers the host writes into one are not
// written over by the other's registration; the callbacks that fire events (slots 3, 4,
// 6, 7 and 8) are each class's own, the other slots are shared.
TEST_F(ArrowsBehaviour, EachClassHasItsOwnEventTableAndFiringCallbacks) {
    const ControlDefinition* little = Host().Definition("LittleArrows");
    const ControlDefinition* upDown = Host().Definition("UpDownArrows");
    ASSERT_NE(nullptr, little);
    ASSERT_NE(nullptr, upDown);
    EXPECT_NE(little->events, upDown->events);
    ASSERT_EQ(little->eventCount, upDown->eventCount);
    for (uint32_t i = 0; i < little->eventCount; ++i) {
        EXPECT_STREQ(little->events[i].declaration, upDown->events[i].declaration);
        EXPECT_NE(little->events[i].hostId, upDown->events[i].hostId) << "each registration's own identifiers";
    }
    const void* const* littleSlots = reinterpret_cast<const void* const*>(little->behaviour);
    const void* const* upDownSlots = reinterpret_cast<const void* const*>(upDown->behaviour);
    const std::string firing = "0001101110000000000000000000";
    for (int slot = 0; slot < 28; ++slot)
        EXPECT_EQ(firing[slot] == '1', littleSlots[slot] != upDownSlots[slot]) << "slot " << slot;
}

// A host may write any identifiers into each class's table. Here the UpDownArrows rows get
// the identifiers of the LittleArrows rows in reverse order: each class must ask for its
// handlers with the identifiers written into its own table.
TEST_F(ArrowsBehaviour, EachClassLooksUpItsHandlersWithItsOwnIdentifiers) {
    ControlDefinition* little = Host().Definition("LittleArrows");
    ControlDefinition* upDown = Host().Definition("UpDownArrows");
    ASSERT_NE(little->events, upDown->events);
    for (int i = 0; i < 4; ++i) upDown->events[i].hostId = little->events[3 - i].hostId;
    struct Case {
        const char* className;
        Texts fired;  // up click, down click, focus gained and lost, up and down keys
    };
    const Case cases[] = {
        {"LittleArrows", {"Up()", "Down()"}},
        {"UpDownArrows", {"LostFocus()", "GainedFocus()", "Down()", "Up()", "Down()", "LostFocus()", "GainedFocus()"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.className);
        harness::PlacedControl& c = Place(k.className, {0, 0, 23, 13});
        if (c.Definition().propertyCount) c.SetBoolean("AcceptFocus", true);
        Host().ClearLog();
        ASSERT_TRUE(c.MouseDown(5, 5));
        c.MouseUp(5, 5);
        ASSERT_TRUE(c.MouseDown(5, 15));
        c.MouseUp(5, 15);
        c.GainedFocus();
        c.LostFocus();
        c.GainedFocus();
        c.KeyDown(30);
        c.KeyDown(31);
        Texts events;
        for (const std::string& t : c.LogTexts())
            if (t.find("()") != std::string::npos) events.push_back(t);
        EXPECT_EQ(k.fired, events);
        Host().Remove(c);
    }
}

}  // namespace
}  // namespace arrows_test
