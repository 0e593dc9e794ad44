// Idle animation of the busy wheels: the host clock rule, the missing clock, hidden
// controls and tab panels, and phases kept per instance although the callbacks are shared.
#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/pixel_check.h"
#include "harness/placed_control.h"
#include "wheel_expectation.h"
#include "tests/common/clean_host.h"

namespace {

using harness::kLogGraphics;
using harness::kLogGraphicsReleased;

using wheel_test::Expected;

using harness::Texts;

// The log line of a clock lookup. The tests compare it as exact text, so it must match the host's
// wording to the letter.
const char kLookup[] = "load global method Ticks() as Integer";

// Runs each test once per class name given at the end of the file. The host sits behind a pointer
// because its options are taken at construction, so a test that needs other options has to replace
// it.
class BusyWheelIdle : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Start(harness::HostOptions()); }
    void TearDown() override { test_common::ExpectCleanHost(*host); }
    void Start(harness::HostOptions options) {
        // Destroys the old host before the new one is built; the next line alone would construct
        // the second while the first still lives.
        host.reset();
        host.reset(new harness::EmulatedHost(options));
    }
    harness::PlacedControl& Place(HostRect bounds) { return host->Place(GetParam(), bounds); }
    // References into the instance data, so tests can preset the state as well as read it. The
    // offsets 4 and 12 must follow the control's own layout.
    static uint32_t& Phase(harness::PlacedControl& c) { return c.Field<uint32_t>(4); }
    static uint32_t& LastStep(harness::PlacedControl& c) { return c.Field<uint32_t>(12); }
    // What one step logs: the drawing through a graphics of its own, released again.
    static Texts Step() { return {kLogGraphics, kLogGraphicsReleased}; }

    std::unique_ptr<harness::EmulatedHost> host;
};

// No Redraw is called here, so the pixels can only come from the idle call. The bounds are top
// first, which puts the corner at x 20, y 10. Step 8 brings the phase back to 0 and step 9 to 1.
TEST_P(BusyWheelIdle, EachStepDrawsTheNextPhaseItselfAndWrapsAfterSeven) {
    harness::PlacedControl& c = Place({10, 20, 50, 60});
    for (int n = 1; n <= 9; ++n) {
        host->ClearLog();
        host->ticks = 2 * n;  // two ticks apart: every idle call is due
        c.Idle();
        EXPECT_EQ(uint32_t(n % 8), Phase(c));
        EXPECT_EQ(uint32_t(2 * n), LastStep(c));
        EXPECT_EQ(Step(), c.LogTexts());
        EXPECT_EQ(Texts(), harness::PixelMismatches(host->WindowSurface(), Expected({{20, 10, n % 8}})))
            << "after step " << n;
    }
}

struct TickCase {
    uint32_t lastStep;
    int32_t ticks;
    bool steps;
};

// A step is due when last step + 1, in 32-bit unsigned arithmetic, is below the tick. After 100,
// tick 101 is not enough and 102 is; tick -5 reads as 4294967291 and steps, while a tick that fell
// back to 50 does not.
TEST_P(BusyWheelIdle, StepsOnlyOnceTheHostTickIsPastTheLastStepPlusOne) {
    const TickCase cases[] = {
        {100, 101, false}, {100, 102, true}, {100, 100, false}, {100, 50, false},
        {0, 1, false},     {0, 2, true},   // a new control steps at its first idle call
        {0xFFFFFFFF, 0, false},            // last + 1 wraps to 0
        {0xFFFFFFFF, 1, true},             {100, -5, true},  // the tick is read unsigned
    };
    harness::PlacedControl& c = Place({0, 0, 16, 16});
    for (const TickCase& k : cases) {
        SCOPED_TRACE("last step " + std::to_string(k.lastStep) + ", ticks " + std::to_string(k.ticks));
        // One control serves all the cases, so phase and last step are set afresh each time.
        Phase(c) = 4;
        LastStep(c) = k.lastStep;
        host->ticks = k.ticks;
        host->ClearLog();
        c.Idle();
        EXPECT_EQ(k.steps ? 5u : 4u, Phase(c));
        // A step stores the tick it read, not the old value plus an interval.
        EXPECT_EQ(k.steps ? uint32_t(k.ticks) : k.lastStep, LastStep(c));
        EXPECT_EQ(k.steps ? Step() : Texts(), c.LogTexts());
    }
}

// Without a clock the last step becomes 0xFFFFFFFF. Plus one that wraps to 0, which is below
// 0xFFFFFFFF again, so no later call is held back.
TEST_P(BusyWheelIdle, WithoutAClockMethodEveryIdleStepsAndAsksAgain) {
    host->offersTicks = false;
    harness::PlacedControl& c = Place({0, 0, 16, 16});
    for (int n = 0; n < 3; ++n) c.Idle();
    EXPECT_EQ(3u, Phase(c));
    EXPECT_EQ(0xFFFFFFFFu, LastStep(c));
    const Texts once = {kLookup, kLogGraphics, kLogGraphicsReleased};
    Texts expected;
    for (int n = 0; n < 3; ++n) expected.insert(expected.end(), once.begin(), once.end());
    // A failed lookup is not remembered: three idle calls log three lookups.
    EXPECT_EQ(expected, host->LogTexts());
}

TEST_P(BusyWheelIdle, ClockMethodFoundLaterIsUsedAndThenKept) {
    host->offersTicks = false;
    harness::PlacedControl& c = Place({0, 0, 16, 16});
    c.Idle();  // no clock: steps, stores 0xFFFFFFFF
    host->offersTicks = true;
    host->ticks = 5;
    c.Idle();  // found now; 0xFFFFFFFF + 1 = 0 is below 5
    host->ticks = 6;
    c.Idle();  // 5 + 1 is not below 6
    host->ticks = 7;
    c.Idle();
    EXPECT_EQ(3u, Phase(c));
    EXPECT_EQ(7u, LastStep(c));
    // Two lookups, one failed and one successful, and three drawings. The idle call at tick 6
    // leaves no entry.
    const Texts expected = {kLookup, kLogGraphics, kLogGraphicsReleased, kLookup, kLogGraphics, kLogGraphicsReleased,
                            kLogGraphics,  kLogGraphicsReleased};
    EXPECT_EQ(expected, host->LogTexts());
}

struct HiddenCase {
    const char* what;
    int32_t visible;
    int32_t tabPanelVisible;
    const char* withheld;  // a host entry the host lacks, or null
};

TEST_P(BusyWheelIdle, HiddenControlOrTabPanelFreezesTheWheel) {
    const HiddenCase cases[] = {
        {"control hidden", 0, 1, nullptr},
        {"tab panel hidden", 1, 0, nullptr},
        {"host lacks GetControlVisible", 1, 1, "GetControlVisible"},
        {"host lacks GetTabPanelVisible", 1, 1, "GetTabPanelVisible"},
    };
    for (const HiddenCase& k : cases) {
        SCOPED_TRACE(k.what);
        harness::HostOptions options;
        if (k.withheld) options.withheld.insert(k.withheld);
        Start(options);
        // Far past the last step of 10 set below, so the clock would allow a step and only
        // visibility can hold it back.
        host->ticks = 1000;
        harness::PlacedControl& c = Place({0, 0, 16, 16});
        c.visible = k.visible;
        c.tabPanelVisible = k.tabPanelVisible;
        Phase(c) = 6;
        LastStep(c) = 10;
        c.Idle();
        c.Idle();
        EXPECT_EQ(6u, Phase(c));
        EXPECT_EQ(10u, LastStep(c));
        EXPECT_EQ(Texts(), host->LogTexts());  // not even the clock is looked up
        // A withheld entry stays missing for the life of this host, so making the control visible
        // could not resume the wheel.
        if (k.withheld) continue;
        // Shown again, it resumes from where it stood.
        c.visible = c.tabPanelVisible = 1;
        c.Idle();
        // One step only, from 6 to 7: the time spent hidden is not made up.
        EXPECT_EQ(7u, Phase(c));
        EXPECT_EQ(1000u, LastStep(c));
    }
}

TEST_P(BusyWheelIdle, TabPanelIsAskedOnlyForAVisibleControl) {
    harness::PlacedControl& c = Place({0, 0, 16, 16});
    c.visible = 0;
    c.Idle();
    // Has to stay a reference: the last check relies on seeing requests added by the second idle
    // call, which a copy taken here would miss.
    const Texts& asked = host->ResolverRequests();
    EXPECT_EQ(asked.end(), std::find(asked.begin(), asked.end(), "GetTabPanelVisible"));
    c.visible = 1;
    c.Idle();
    EXPECT_NE(asked.end(), std::find(asked.begin(), asked.end(), "GetTabPanelVisible"));
}

INSTANTIATE_TEST_SUITE_P(Classes, BusyWheelIdle, ::testing::Values("ChasingArrows", "ProgressWheel"));

TEST(BusyWheelPair, AProgressWheelAndAChasingArrowsKeepSeparatePhases) {
    harness::EmulatedHost host;
    harness::PlacedControl& arrows = host.Place("ChasingArrows", {10, 10, 26, 26});
    harness::PlacedControl& wheel = host.Place("ProgressWheel", {10, 40, 26, 56});
    int32_t tick = 0;
    auto idle = [&](harness::PlacedControl& c) {
        // Moves the shared clock on by two before each call, so every call is due for either
        // control. The wheel steps at 2, 6 and 8, the arrows at 4.
        host.ticks = tick += 2;
        c.Idle();
    };
    idle(wheel);
    idle(arrows);
    idle(wheel);
    idle(wheel);
    EXPECT_EQ(1u, arrows.Field<uint32_t>(4));
    EXPECT_EQ(3u, wheel.Field<uint32_t>(4));
    EXPECT_EQ(4u, arrows.Field<uint32_t>(12));
    EXPECT_EQ(8u, wheel.Field<uint32_t>(12));
    arrows.Redraw();
    wheel.Redraw();
    EXPECT_EQ(Texts(), harness::PixelMismatches(host.WindowSurface(), Expected({{10, 10, 1}, {40, 10, 3}})));
    // The clock method is one for the whole library: looked up once for both.
    const Texts log = host.LogTexts();
    EXPECT_EQ(1, std::count(log.begin(), log.end(), std::string(kLookup)));
    // This test has a host of its own outside the fixture, so it checks for host errors itself.
    EXPECT_EQ(Texts(), host.Errors());
}

}  // namespace
