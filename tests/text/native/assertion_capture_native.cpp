// Native side of the capture: the stand-in platform's assertion hooks for the whole run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../assertion_capture.h"
#include "platform_stub.h"

namespace texttest {
namespace {

using text::platform::AssertionChoice;

struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("abort") {}
};

AssertionChoice Ask(const char* title, const char* message) {
    AssertionCapture* capture = AssertionCapture::Current();
    if (!capture) {
        ADD_FAILURE() << "unexpected assertion report: " << message;
        return AssertionChoice::Ignore;
    }
    switch (capture->Record(title, message)) {
    case Answer::Retry:
        return AssertionChoice::Retry;
    case Answer::Abort:
        return AssertionChoice::Abort;
    default:
        return AssertionChoice::Ignore;
    }
}

void EndProgram() {
    if (AssertionCapture* capture = AssertionCapture::Current()) capture->RecordProgramEnd();
    else ADD_FAILURE() << "unexpected abort";
    // The platform's own EndProgram calls abort() once its hook returns, so the hook must leave by
    // throwing.
    throw ProgramEnded();
}

}  // namespace

bool AssertionCapture::EndsProgram(const std::function<void()>& code) {
    // Other exceptions pass on to the caller.
    try {
        code();
    } catch (const ProgramEnded&) {
        return true;
    }
    return false;
}

namespace {

void BreakIntoDebugger() {
    if (AssertionCapture* capture = AssertionCapture::Current()) capture->RecordDebuggerBreak();
    else ADD_FAILURE() << "unexpected DebugBreak";
}

struct Installation {
    Installation() {
        text::platform::stub::AssertionHooks hooks;
        hooks.ask = &Ask;
        hooks.endProgram = &EndProgram;
        hooks.breakIntoDebugger = &BreakIntoDebugger;
        text::platform::stub::SetAssertionHooks(hooks);
    }
} g_installation;

}  // namespace
}  // namespace texttest
