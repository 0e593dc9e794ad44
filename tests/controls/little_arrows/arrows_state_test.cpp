// Run only in the process states without visual styles (their own CTest entries): no theme
// handle is ever opened, the classic form is drawn and the pointer is not followed.
#include "arrows_fixture.h"

namespace arrows_test {
namespace {

typedef ArrowsTest ArrowsState;

TEST_F(ArrowsState, NoThemeHandleAndTheClassicForm) {
    ASSERT_TRUE(ThemesOffInThisProcess()) << "for the states without visual styles only";
    harness::PlacedControl& a = Place("LittleArrows", {20, 30, 43, 43});
    harness::PlacedControl& b = Place("UpDownArrows", {20, 60, 43, 73});
    a.Redraw();
    b.Redraw();
    ExpectPicture(a, ClassicPicture(0));
    ExpectPicture(b, ClassicPicture(0));
    Host().ClearLog();
    a.MouseMove(35, 24);
    a.MouseExit();
    EXPECT_TRUE(a.LogTexts().empty());
    ASSERT_TRUE(b.MouseDown(65, 40));
    ExpectPicture(b, ClassicPicture(2));
    b.MouseUp(65, 40);
    Host().Remove(a);
    Host().Remove(b);
    EXPECT_TRUE(ThemeCalls("OpenThemeData").empty());
    EXPECT_TRUE(ThemeCalls("DrawThemeBackground").empty());
}

}  // namespace
}  // namespace arrows_test
