// A host that lacks entries, and a host that stores nonsense: every class must survive
// every callback, keep its references and GDI objects balanced, and never draw through a
// null device context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_exerciser.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/value_types.h"
#include "tests/common/clean_host.h"
#include "tests/common/drawn_outside.h"

namespace {


// Lock/unlock pairs missing on one side would unbalance the counts by design of the test,
// not of the plugin, so those checks apply when both sides exist.
bool CountsReferences(const std::string& withheld) {
    return withheld != "QORALockObject" && withheld != "QORAUnlockObject" && withheld != "QORALockString" &&
           withheld != "QORAUnlockString";
}

// Without a lock entry the plugin cannot keep what the test hands it alive: the references
// cannot balance, and its later use of a value the test has released is the test's doing.
void ExpectCleanHost(harness::EmulatedHost& host, bool countReferences) {
    using namespace test_common;
    test_common::ExpectCleanHost(
        host, countReferences ? kEverything : kWhileControlsPlaced | kThemeHandlesClosed | kToleratesUseOfReleasedValues);
}

TEST(HostileHost, ResolverThatKnowsNothing) {
    harness::HostOptions options;
    options.knowsNoNames = true;
    harness::EmulatedHost host(options);
    EXPECT_TRUE(host.Registered().empty());
    ExpectCleanHost(host, true);
}

TEST(HostileHost, HostThatOffersOnlyRegistration) {
    harness::HostOptions options;
    options.onlyNames = {"PluginRegisterControl"};
    harness::EmulatedHost host(options);
    ASSERT_EQ(10u, host.Registered().size());
    hardening::ExerciseEveryClass(host);
    EXPECT_TRUE(host.Log().empty()) << "no entry, no effect: " << host.Log().front().text;
    ExpectCleanHost(host, true);
}

class WithheldEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(WithheldEntry, EveryClassSurvives) {
    harness::HostOptions options;
    options.withheld = {GetParam()};
    harness::EmulatedHost host(options);
    ASSERT_EQ(10u, host.Registered().size());
    hardening::ExerciseEveryClass(host);
    ExpectCleanHost(host, CountsReferences(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachEntry, WithheldEntry, ::testing::ValuesIn(hardening::HostEntryNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Without constant interpretation the caption comes back as itself, with a lock the
// fallback cannot take either: giving it back would release the control's own reference.
TEST(HostileHost, NeitherConstantsNorStringLocks) {
    harness::HostOptions options;
    options.withheld = {"PluginInterpretConstantValue", "QORALockString"};
    harness::EmulatedHost host(options);
    harness::PlacedControl& c = host.Place("BevelButton", {10, 20, 32, 80});
    const HostString caption = c.Field<HostString>(4);  // the default caption the host handed over
    ASSERT_EQ(1, host.RefCount(caption));
    for (int i = 0; i < 3; ++i) {
        c.Redraw();
        c.ConstantChanging();
        ASSERT_EQ(1, host.RefCount(caption)) << "round " << i;
    }
    host.Remove(c);
    EXPECT_EQ(0, host.RefCount(caption));
    test_common::ExpectCleanHost(host, test_common::kNoHostErrors);
}

TEST(HostileHost, OldHostWithRewrittenMethodRows) {
    harness::HostOptions options;
    options.version = 5.5;
    harness::EmulatedHost host(options);
    hardening::ExerciseEveryClass(host);
    ExpectCleanHost(host, true);
}

// ---- Nonsense in the instance data and in the bounds --------------------------------------

struct BoundsCase {
    const char* name;
    HostRect bounds;
};

const BoundsCase kBounds[] = {
    {"ordinary", {30, 40, 70, 120}},
    {"zero by zero", {50, 60, 50, 60}},
    {"negative size", {80, 90, 60, 50}},
    {"one pixel", {50, 60, 51, 61}},
    {"partly above and left of the surface", {-10, -20, 20, 30}},
    {"near the 16-bit limit", {32760, 32760, 32767, 32767}},
    {"wrapping 16-bit right edge", {10, 32700, 40, -32700}},
};

class NonsenseValues : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(NonsenseValues, EveryClassDrawsInsideItsBoundsOrNotAtAll) {
    harness::EmulatedHost host;
    hardening::QuietPlatform();
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    for (const std::string& name : hardening::ClassNames(host)) {
        SCOPED_TRACE(name);
        harness::PlacedControl& c = host.Place(name, GetParam().bounds);
        const PropertyEntry* rows = c.Definition().properties;
        for (int32_t v : hardening::HostileIntegers()) {
            // The host writes anything into every integer and boolean field it owns.
            for (uint32_t i = 0; i < c.Definition().propertyCount; ++i) {
                const PropertyEntry& row = rows[i];
                if (row.setter != DIRECT_ACCESS) continue;
                const harness::ValueType type = harness::TypeOf(row.type);
                if (type == harness::ValueType::Integer) c.Field<int32_t>(row.param) = v;
                if (type == harness::ValueType::Boolean) c.Field<uint8_t>(row.param) = static_cast<uint8_t>(v);
            }
            harness::GraphicsObject* g = host.NewOffscreenGraphics(240, 160, 0, 0, fill);
            c.OffscreenRedraw(g);
            c.GainedFocus();
            c.OffscreenRedraw(g);
            c.LostFocus();
            EXPECT_EQ(0, test_common::PixelsDrawnOutside(g, GetParam().bounds, fill, name == "Separator" ? 1 : 0)) << "value " << v;
            host.ReleaseObject(g);
            c.Redraw();
        }
        // Put back zeros so destruction sees the state construction left.
        for (uint32_t i = 0; i < c.Definition().propertyCount; ++i) {
            const PropertyEntry& row = rows[i];
            if (row.setter != DIRECT_ACCESS) continue;
            const harness::ValueType type = harness::TypeOf(row.type);
            if (type == harness::ValueType::Integer) c.Field<int32_t>(row.param) = 0;
            if (type == harness::ValueType::Boolean) c.Field<uint8_t>(row.param) = 0;
        }
        host.Remove(c);
    }
    ExpectCleanHost(host, true);
}

INSTANTIATE_TEST_SUITE_P(Bounds, NonsenseValues, ::testing::ValuesIn(kBounds),
                         [](const ::testing::TestParamInfo<BoundsCase>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ? *p : '_';
                             return n;
                         });

// ---- Drawing when GDI cannot make an object ---------------------------------------------

// The DC state a drawing must leave behind: the surface's own pen and brush, and the clip
// region the host had set.
void ExpectGraphicsAsTheyWere(harness::GraphicsObject* g, const RECT& hostClip) {
    HDC dc = g->Dc();
    EXPECT_EQ(g->surface->OriginalPen(), GetCurrentObject(dc, OBJ_PEN)) << "a pen is left selected";
    EXPECT_EQ(g->surface->OriginalBrush(), GetCurrentObject(dc, OBJ_BRUSH)) << "a brush is left selected";
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, GetClipRgn(dc, clip)) << "the host's clip region is gone";
    RECT box;
    GetRgnBox(clip, &box);
    DeleteObject(clip);
    EXPECT_TRUE(EqualRect(&box, &hostClip)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
}

// Each pen, brush or region a drawing asks for may be refused (GDI runs out); whichever one
// is, the drawing still puts back every selection and the host's clipping and leaks nothing.
// The classes, each with the visual-styles answer its controls are constructed under (-1:
// the system's own); the arrows once in each of their forms.
const struct {
    const char* name;
    int themeActive;
} kRefusalCases[] = {
    {"BevelButton", -1},  {"ChasingArrows", -1},      {"Separator", -1}, {"Placard", -1},
    {"PopupArrow", -1},   {"DisclosureTriangle", -1}, {"ImageWell", -1}, {"LittleArrows", 0},
    {"UpDownArrows", 0},  {"UpDownArrows", 1},
};

TEST(GdiFailure, AnyOneRefusedCreationLeavesTheGraphicsAsTheyWere) {
    harness::EmulatedHost host;
    hardening::QuietPlatform();
    HostObject picture = host.NewPicture(60, 50, RGB(200, 30, 40));
    const RECT hostClip = {5, 6, 110, 90};
    for (const auto& k : kRefusalCases) {
        const std::string name = k.name;
        SCOPED_TRACE(name + (k.themeActive == 0 ? " classic" : k.themeActive == 1 ? " themed" : ""));
        harness::Platform().forcedThemeActive = k.themeActive;
        for (bool enabled : {true, false}) {
            harness::PlacedControl& c = host.Place(k.name, {20, 30, 52, 62});
            c.enabled = enabled;
            if (name == "ImageWell") c.SetObject("Image", picture);
            if (name == "DisclosureTriangle" || name == "UpDownArrows") {
                c.SetBoolean("AcceptFocus", true);
                c.GainedFocus();
            }
            // Enough for the most a drawing makes: the disabled classic arrows make nine.
            for (int refused = 1; refused <= 10; ++refused) {
                SCOPED_TRACE("creation " + std::to_string(refused) + (enabled ? " refused" : " refused, disabled"));
                int made = 0;
                harness::Platform().failCreate = [&](const char*) { return ++made == refused; };
                harness::GraphicsObject* g = host.NewOffscreenGraphics(120, 100, 0, 0);
                HRGN region = CreateRectRgn(hostClip.left, hostClip.top, hostClip.right, hostClip.bottom);
                SelectClipRgn(g->Dc(), region);
                DeleteObject(region);
                c.OffscreenRedraw(g);
                made = 0;
                c.Redraw();  // through control graphics: the host checks them as they come back
                harness::Platform().failCreate = nullptr;
                ExpectGraphicsAsTheyWere(g, hostClip);
                SelectClipRgn(g->Dc(), nullptr);
                host.ReleaseObject(g);
            }
            host.Remove(c);
        }
    }
    harness::Platform().forcedThemeActive = -1;
    host.ReleaseObject(picture);
    ExpectCleanHost(host, true);
}

// The arrows keep their 13 x 23 pixels on a smaller control; whichever creation is refused,
// nothing lands beside the control.
TEST(GdiFailure, ArrowsOnASmallControlStayInsideItWhateverIsRefused) {
    harness::EmulatedHost host;
    hardening::QuietPlatform();
    const COLORREF fill = RGB(0x12, 0x34, 0x56);
    const HostRect bounds = {20, 30, 36, 38};  // 8 x 16
    for (const auto& k : kRefusalCases) {
        const std::string name = k.name;
        if (name != "LittleArrows" && name != "UpDownArrows") continue;
        SCOPED_TRACE(name + (k.themeActive == 0 ? " classic" : " themed"));
        harness::Platform().forcedThemeActive = k.themeActive;
        for (bool enabled : {true, false}) {
            harness::PlacedControl& c = host.Place(k.name, bounds);
            c.enabled = enabled;
            for (int refused = 1; refused <= 10; ++refused) {
                SCOPED_TRACE("creation " + std::to_string(refused) + (enabled ? " refused" : " refused, disabled"));
                int made = 0;
                harness::Platform().failCreate = [&](const char*) { return ++made == refused; };
                harness::GraphicsObject* g = host.NewOffscreenGraphics(240, 160, 0, 0, fill);
                c.OffscreenRedraw(g);
                harness::Platform().failCreate = nullptr;
                EXPECT_EQ(0, test_common::PixelsDrawnOutside(g, bounds, fill, 0));
                host.ReleaseObject(g);
            }
            host.Remove(c);
        }
    }
    harness::Platform().forcedThemeActive = -1;
    ExpectCleanHost(host, true);
}

}  // namespace
