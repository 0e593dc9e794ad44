/*
 * Keeps live captures as a stack linked through previous_, with g_current at its top.
 */
#include "assertion_capture.h"

#include <gtest/gtest.h>

namespace texttest {
namespace {
AssertionCapture* g_current = nullptr;
}

AssertionCapture::AssertionCapture(Answer answer) : answer_(answer), previous_(g_current) { g_current = this; }

// Captures must end in reverse order of creation, or g_current is left pointing at a destroyed
// one.
AssertionCapture::~AssertionCapture() { g_current = previous_; }

AssertionCapture* AssertionCapture::Current() { return g_current; }

Answer AssertionCapture::Record(const char* title, const char* message) {
    reports_.push_back({title ? title : "", message ? message : ""});
    return answer_;
}

}  // namespace texttest
