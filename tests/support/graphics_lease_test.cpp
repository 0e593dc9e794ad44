// The one way every class takes its graphics and keeps its drawing to its bounds: nothing
// lands outside a control when GDI refuses the clip region or the host's device context
// fails for a moment, and an offscreen redraw without graphics draws as a plain redraw.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/platform_hooks.h"
#include "tests/common/clean_host.h"
#include "tests/common/drawn_outside.h"

namespace {

const COLORREF kFill = RGB(0x12, 0x34, 0x56);

const char* const kClasses[] = {"BevelButton", "ChasingArrows", "ProgressWheel", "LittleArrows",
                                "UpDownArrows", "Placard",      "Separator",     "PopupArrow",
                                "DisclosureTriangle", "ImageWell"};

// A separator's highlight line lies one past the middle, outside a one-pixel separator.
int Slack(const std::string& name) { return name == "Separator" ? 1 : 0; }

bool Has(harness::PlacedControl& c, const char* property) {
    for (uint32_t i = 0; i < c.Definition().propertyCount; ++i)
        if (std::string(c.Definition().properties[i].name) == property) return true;
    return false;
}

// Focus shown where the class takes it, and a picture in the well: the most a drawing holds.
void ShowEverything(harness::PlacedControl& c, HostObject picture) {
    if (Has(c, "AcceptFocus")) {
        c.SetBoolean("AcceptFocus", true);
        c.GainedFocus();
    }
    if (Has(c, "Image")) c.SetObject("Image", picture);
    if (Has(c, "HasMenu")) c.SetInteger("HasMenu", 1);
}

struct SmallBounds {
    const char* name;
    HostRect bounds;
};

// Smaller than every fixed-size figure, or with no pixel at all.
const SmallBounds kSmallBounds[] = {
    {"four by six", {20, 30, 26, 34}},
    {"one pixel", {50, 60, 51, 61}},
    {"zero by zero", {50, 60, 50, 60}},
    {"negative size", {80, 90, 60, 50}},
};

// Without a region to clip with, a figure too big for its bounds is left out rather than
// drawn over the neighbours; in the classic and the themed forms alike.
TEST(KeptInside, RefusedClipRegionDrawsNothingOutsideSmallOrInvertedBounds) {
    harness::EmulatedHost host;
    HostObject picture = host.NewPicture(60, 50, RGB(200, 30, 40));
    for (int themeActive : {0, 1}) {
        harness::Platform().forcedThemeActive = themeActive;
        for (const char* name : kClasses)
            for (const SmallBounds& small : kSmallBounds) {
                SCOPED_TRACE(std::string(name) + ", " + small.name + (themeActive ? ", themed" : ", classic"));
                harness::PlacedControl& c = host.Place(name, small.bounds);
                ShowEverything(c, picture);
                harness::Platform().failCreate = [](const char* kind) { return std::string(kind) == "region"; };
                for (bool enabled : {true, false}) {
                    c.enabled = enabled;
                    harness::GraphicsObject* g = host.NewOffscreenGraphics(240, 160, 0, 0, kFill);
                    c.OffscreenRedraw(g);
                    EXPECT_EQ(0, test_common::PixelsDrawnOutside(g, small.bounds, kFill, Slack(name))) << (enabled ? "enabled" : "disabled");
                    host.ReleaseObject(g);
                }
                harness::Platform().failCreate = nullptr;
                host.Remove(c);
            }
    }
    harness::Platform().forcedThemeActive = -1;
    host.ReleaseObject(picture);
    test_common::ExpectCleanHost(host);
}

// The device context is asked for once per drawing: a host whose QORAGraphicsDC fails once
// and then works gets no drawing at all that time, never an unclipped one.
TEST(GraphicsLease, DeviceContextThatFailsOnceThenWorks) {
    harness::EmulatedHost host;
    HostObject picture = host.NewPicture(60, 50, RGB(200, 30, 40));
    const HostRect bounds = {20, 30, 26, 34};  // smaller than every figure
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        harness::PlacedControl& c = host.Place(name, bounds);
        ShowEverything(c, picture);
        int calls = 0;
        host.failEntry = [&](const char* entry) { return std::string(entry) == "QORAGraphicsDC" && ++calls == 1; };
        harness::GraphicsObject* g = host.NewOffscreenGraphics(240, 160, 0, 0, kFill);
        c.OffscreenRedraw(g);
        EXPECT_EQ(1, calls) << "one device context per drawing";
        EXPECT_EQ(0, test_common::PixelsDrawnOutside(g, bounds, kFill, Slack(name)));
        c.OffscreenRedraw(g);
        EXPECT_EQ(2, calls);
        EXPECT_EQ(0, test_common::PixelsDrawnOutside(g, bounds, kFill, Slack(name))) << "the drawing after it";
        host.failEntry = nullptr;
        host.ReleaseObject(g);
        host.Remove(c);
    }
    host.ReleaseObject(picture);
    test_common::ExpectCleanHost(host);
}

// The classes whose drawing routine takes the control's graphics itself when given none.
const char* const kBorrowingClasses[] = {"BevelButton", "LittleArrows", "UpDownArrows"};
// The classes whose redraw draws into the graphics the host gives.
const char* const kGivenOnlyClasses[] = {"ChasingArrows", "ProgressWheel", "Placard", "Separator",
                                         "PopupArrow", "DisclosureTriangle", "ImageWell"};

// Given no offscreen graphics, a borrowing class draws into the control graphics as a plain
// redraw does: the bounds and the clip regions share one origin, so the caption and the
// picture land where a plain redraw puts them.
TEST(GraphicsLease, OffscreenRedrawWithoutGraphicsDrawsAsAPlainRedraw) {
    harness::EmulatedHost host;
    HostObject picture = host.NewPicture(20, 14, RGB(200, 30, 40));
    const HostRect bounds = {20, 30, 52, 110};
    for (const char* name : kBorrowingClasses) {
        SCOPED_TRACE(name);
        harness::PlacedControl& c = host.Place(name, bounds);
        if (Has(c, "Icon")) c.SetObject("Icon", picture);
        host.WindowSurface().Fill(kFill);
        c.Redraw();
        std::vector<COLORREF> plain;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x) plain.push_back(host.Pixel(x, y));
        host.WindowSurface().Fill(kFill);
        c.OffscreenRedraw(nullptr);
        int differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x)
                if (host.Pixel(x, y) != plain[y * 240 + x]) ++differing;
        EXPECT_EQ(0, differing) << "pixels unlike the plain redraw's";
        host.Remove(c);
    }
    host.ReleaseObject(picture);
    test_common::ExpectCleanHost(host);
}

// Given no graphics, a redraw or offscreen redraw of a class that draws into the graphics
// given draws nothing and asks for no control graphics; the borrowing classes take them
// once and give them back.
TEST(GraphicsLease, RedrawWithoutGraphicsBorrowsOnlyWhereTheClassDrawsThatWay) {
    harness::EmulatedHost host;
    HostObject picture = host.NewPicture(20, 14, RGB(200, 30, 40));
    const HostRect bounds = {20, 30, 52, 110};
    int asked = 0;
    host.failEntry = [&](const char* entry) {
        asked += std::string(entry) == "QORAGetControlGraphics";
        return false;
    };
    typedef void(QORA_CALL * RedrawSlot)(ControlInstance, HostGraphics);
    struct Slot {
        const char* name;
        RedrawSlot BehaviourTable::*callback;
    };
    const Slot slots[] = {{"redraw", &BehaviourTable::redraw}, {"offscreen redraw", &BehaviourTable::offscreenRedraw}};
    for (const Slot& slot : slots) {
        for (const char* name : kGivenOnlyClasses) {
            SCOPED_TRACE(std::string(name) + ", " + slot.name);
            harness::PlacedControl& c = host.Place(name, bounds);
            ShowEverything(c, picture);
            host.WindowSurface().Fill(kFill);
            host.ClearLog();
            asked = 0;
            (c.Behaviour().*slot.callback)(c.Instance(), nullptr);
            EXPECT_EQ(0, asked);
            EXPECT_EQ(harness::Texts(), c.LogTexts());
            int drawn = 0;
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 240; ++x) drawn += host.Pixel(x, y) != kFill;
            EXPECT_EQ(0, drawn);
            host.Remove(c);
        }
        for (const char* name : kBorrowingClasses) {
            SCOPED_TRACE(std::string(name) + ", " + slot.name);
            harness::PlacedControl& c = host.Place(name, bounds);
            host.ClearLog();
            asked = 0;
            (c.Behaviour().*slot.callback)(c.Instance(), nullptr);
            EXPECT_EQ(1, asked);
            EXPECT_EQ((harness::Texts{harness::kLogGraphics, harness::kLogGraphicsReleased}), c.LogTexts());
            host.Remove(c);
        }
    }
    host.failEntry = nullptr;
    host.ReleaseObject(picture);
    test_common::ExpectCleanHost(host);
}

}  // namespace
