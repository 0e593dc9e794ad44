/*
 * Turns what the emulated host and the platform hooks recorded into test failures, one group for
 * each bit of the mask. ExpectCleanHost judges the host's errors and references and passes the
 * same mask to ExpectCleanPlatform, which reads only the hooks' state. The failures are non-fatal,
 * so one call reports all the problems it finds.
 */
#include "tests/common/clean_host.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/platform_hooks.h"

namespace test_common {
namespace {

// Without a lock entry the plugin cannot keep what a test hands it alive, so its later use
// of a value the test has released is the test's doing.
bool UsesWhatTheTestReleased(const std::string& error) {
    // The match is on message text, so a change to the host's wording changes what is tolerated.
    return error.find(" of a released object") != std::string::npos ||
           error.find(" of a dead string") != std::string::npos;
}

}  // namespace

void ExpectCleanHost(harness::EmulatedHost& host, unsigned checks) {
    if (checks & kNoHostErrors) {
        for (const std::string& e : host.Errors()) {
            // The tolerance bit excuses only those two kinds of error, and it has no effect unless
            // kNoHostErrors is set too.
            if (!(checks & kToleratesUseOfReleasedValues) || !UsesWhatTheTestReleased(e)) {
                ADD_FAILURE() << "host: " << e;
            }
        }
    }
    ExpectCleanPlatform(checks);
    if (checks & kReferencesGivenBack) {
        EXPECT_EQ(0, host.TotalHeldByPlugin()) << "host references still held";
    }
}

void ExpectCleanPlatform(unsigned checks) {
    const harness::PlatformState& platform = harness::Platform();
    if (checks & kNoNullDcDrawing) {
        for (const std::string& f : platform.nullDcCalls) ADD_FAILURE() << "drew through a null DC: " << f;
    }
    if (checks & kNoGdiErrors) {
        for (const std::string& e : platform.gdiErrors) ADD_FAILURE() << "gdi: " << e;
    }
    if (checks & kThemeHandlesClosed) {
        for (const std::string& p : harness::ThemeHandleProblems()) ADD_FAILURE() << "theme: " << p;
    }
    if (checks & kGdiObjectsDeleted) {
        EXPECT_TRUE(platform.liveObjects.empty()) << platform.liveObjects.size() << " GDI objects not deleted";
    }
    if (checks & kThemeLibraryReleased) {
        EXPECT_EQ(platform.uxthemeLoads, platform.uxthemeFrees) << "uxtheme.dll loads given back";
    }
}

}  // namespace test_common
