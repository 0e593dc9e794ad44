// Run only in the process states without visual styles (their own CTest entries): no theme
// handle is ever opened, the classic form is drawn and the pointer is not followed.
#include "arrows_fixture.h"

namespace arrows_test {
namespace {

typedef ArrowsTest ArrowsState;

TEST_F(ArrowsState, NoThemeHandleAndTheClassicForm) {
    ASSERT_TRUE(ThemesOffInThisProcess()) << "for the states without visual styles only";
    ExpectBothClassesClassicAndUntracked();
}

}  // namespace
}  // namespace arrows_test
