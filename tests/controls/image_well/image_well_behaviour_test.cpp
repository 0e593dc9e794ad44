// The image well's Image property, the references it holds, and the host without the
// enabled entry (the mouse events: small_controls/pass_through_mouse_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "tests/common/clean_host.h"

namespace {

using harness::kLogInvalidate;

using harness::Texts;

// Drives image wells through an emulated host and checks what they fire, hold and declare. A test
// places a well, calls it as the host would (mouse, property store, redraw, removal), then reads
// the control's log of fired events or the counts of references and description locks the plugin
// holds. Pictures start with the test's own reference, so a count of 1 means the well holds none.
// That reference is released at the end, before the fixture's teardown inspects the host. Tests
// that withhold a host entry build their own host, because the options are given at construction.
class ImageWell : public ::testing::Test {
protected:
    void TearDown() override { test_common::ExpectCleanHost(host, test_common::kWhileControlsPlaced); }
    // Bounds are in the order top, left, bottom, right: this well has its corner at x 30, y 20 and
    // measures 32 by 32.
    harness::PlacedControl& Place() { return host.Place("ImageWell", {20, 30, 52, 62}); }
    int DescriptionLocks(HostObject picture) { return host.Object(picture)->descriptionLocks; }
    // What the plugin holds on a picture: object locks and description locks.
    std::pair<int, int> Held(HostObject picture) { return {host.HeldByPlugin(picture), DescriptionLocks(picture)}; }

    harness::EmulatedHost host;
};

TEST(ImageWellHost, HostWithoutTheEnabledEntryCountsAsDisabled) {
    harness::HostOptions options;
    options.withheld.insert("QORAGetControlEnabled");
    harness::EmulatedHost host(options);
    harness::PlacedControl& c = host.Place("ImageWell", {0, 0, 32, 32});
    c.SetEventResult("MouseDown", 1);
    EXPECT_FALSE(c.MouseDown(3, 4));
    EXPECT_EQ(Texts(), c.LogTexts());
}

// ---- The Image property and its references ------------------------------------------

TEST_F(ImageWell, AssigningKeepsOneLockAndTheDescriptionOfTheNewPicture) {
    harness::PlacedControl& c = Place();
    HostObject first = host.NewPicture(5, 4, RGB(1, 2, 3));
    HostObject second = host.NewPicture(7, 9, RGB(4, 5, 6));

    c.SetObject("Image", first);
    EXPECT_EQ(std::make_pair(1, 1), Held(first));
    // One reference is the test's, from NewPicture, and the other is the well's lock.
    EXPECT_EQ(2, host.ObjectRefCount(first));
    EXPECT_EQ(first, c.Field<HostObject>(28));
    // The description lies at offset 4 of the control's data, so its width is read at 12 and its
    // height at 16.
    EXPECT_EQ(5, c.Field<int32_t>(4 + 8));  // the description's width and height
    EXPECT_EQ(4, c.Field<int32_t>(4 + 12));

    c.SetObject("Image", second);
    EXPECT_EQ(std::make_pair(0, 0), Held(first));
    EXPECT_EQ(1, host.ObjectRefCount(first));
    EXPECT_EQ(std::make_pair(1, 1), Held(second));
    EXPECT_EQ(7, c.Field<int32_t>(4 + 8));
    EXPECT_EQ(9, c.Field<int32_t>(4 + 12));

    c.SetObject("Image", second);  // the same picture again
    // Taking the picture again without giving back the earlier locks would show 2 and 2 here.
    EXPECT_EQ(std::make_pair(1, 1), Held(second));
    EXPECT_EQ(2, host.ObjectRefCount(second));

    c.SetObject("Image", nullptr);
    EXPECT_EQ(std::make_pair(0, 0), Held(second));
    EXPECT_EQ(nullptr, c.Field<HostObject>(28));
    EXPECT_EQ(0, host.TotalHeldByPlugin());

    // Every store asks for a redraw, and the row asks the host for one too.
    EXPECT_EQ(Texts(4, kLogInvalidate), c.LogTexts());
    EXPECT_EQ(4, c.hostRedrawsAfterSet);
    host.ReleaseObject(first);
    host.ReleaseObject(second);
}

TEST_F(ImageWell, NullPictureDrawsTheWellEmpty) {
    harness::PlacedControl& c = Place();
    HostObject picture = host.NewPicture(10, 10, RGB(200, 30, 40));
    c.SetObject("Image", picture);
    c.SetObject("Image", nullptr);
    c.Redraw();
    // The middle of the well, (46, 36), would be covered by the 10 x 10 picture if it were still
    // drawn, since centring puts it at x 41 to 50 and y 31 to 40.
    EXPECT_EQ(RGB(255, 255, 255), host.Pixel(30 + 16, 20 + 16));
    const Texts log = host.LogTexts();
    EXPECT_EQ(0, std::count_if(log.begin(), log.end(), [](const std::string& t) { return t.find("drawPicture") == 0; }));
    host.ReleaseObject(picture);
}

TEST_F(ImageWell, DestroyingGivesBackThePictureAndItsDescription) {
    harness::PlacedControl& c = Place();
    HostObject picture = host.NewPicture(3, 3, RGB(9, 9, 9));
    c.SetObject("Image", picture);
    // Drawing before the removal means that anything a redraw took and kept would also show in the
    // counts below.
    c.Redraw();
    host.Remove(c);
    EXPECT_EQ(std::make_pair(0, 0), Held(picture));
    EXPECT_EQ(1, host.ObjectRefCount(picture));
    EXPECT_EQ(0, host.TotalHeldByPlugin());
    // An empty well is destroyed without touching any picture.
    harness::PlacedControl& empty = Place();
    host.Remove(empty);
    EXPECT_EQ(0, host.TotalHeldByPlugin());
    host.ReleaseObject(picture);
}

TEST_F(ImageWell, ImageIsReadDirectlyByTheHost) {
    harness::PlacedControl& c = Place();
    EXPECT_EQ(nullptr, c.GetObject("Image"));  // placed with zeroed data: no picture
    HostObject picture = host.NewPicture(3, 3, RGB(9, 9, 9));
    c.SetObject("Image", picture);
    HostObject read = c.GetObject("Image");
    EXPECT_EQ(picture, read);
    host.ReleaseObject(read);  // the host's own reference
    // Reading hands the host a reference of its own, and releasing that one must leave the well's
    // lock in place.
    EXPECT_EQ(1, host.HeldByPlugin(picture));
    host.Remove(c);
    host.ReleaseObject(picture);
}

// A host that cannot lock must not have its picture released by the well: the well
// gives back only what it could take.
TEST(ImageWellHost, HostWithoutLockingKeepsItsPicturesWhole) {
    // Each entry is withheld in turn, so the well is also tried when it can take one of the two
    // locks but not the other.
    for (const char* withheld : {"QORALockObject", "lockPictureDescription"}) {
        SCOPED_TRACE(withheld);
        harness::HostOptions options;
        options.withheld.insert(withheld);
        harness::EmulatedHost host(options);
        harness::PlacedControl& c = host.Place("ImageWell", {0, 0, 32, 32});
        HostObject first = host.NewPicture(4, 4, RGB(1, 2, 3));
        HostObject second = host.NewPicture(4, 4, RGB(1, 2, 3));
        // The stores cover filling an empty well, replacing, clearing and filling again, and the
        // removal then happens with a picture still stored.
        c.SetObject("Image", first);
        c.SetObject("Image", second);
        c.SetObject("Image", nullptr);
        c.SetObject("Image", first);
        host.Remove(c);
        // An unlock without a matching lock would eat into the test's own reference and bring this
        // below 1.
        EXPECT_EQ(1, host.ObjectRefCount(first));
        EXPECT_EQ(1, host.ObjectRefCount(second));
        EXPECT_EQ(0, host.Object(first)->descriptionLocks);
        EXPECT_EQ(0, host.TotalHeldByPlugin());
        EXPECT_EQ(Texts(), host.Errors());
        host.ReleaseObject(first);
        host.ReleaseObject(second);
    }
}

}  // namespace
