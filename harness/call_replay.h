// Plays a call log back from a table: the same functions with the same arguments, in the
// same order, onto another device context. Handles the recorded calls made (pens, fonts,
// regions, previous selections, theme handles) are replaced by the ones the replay makes;
// buffers are the recorded copies, put back before each run so that calls which change
// a rectangle in place see what the module's call saw.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "harness/call_log.h"

namespace harness {

class CallReplay {
public:
    // `recordedDc` is the device context the log was drawn on; `Run` puts its own in its place.
    CallReplay(const CallLog& log, HDC recordedDc);
    CallReplay(const CallReplay&) = delete;
    CallReplay& operator=(const CallReplay&) = delete;

    void Run(HDC dc);
    // The same run with every system function replaced by one that returns at once: what
    // the replay itself costs (buffers put back, arguments gathered, calls made).
    void RunDispatchOnly(HDC dc);
    // One run that adds the time each call took to `ticks` (performance-counter ticks, one
    // per call of the log; the counter's own reading is in every figure).
    void RunTimed(HDC dc, std::vector<int64_t>& ticks);
    size_t Calls() const { return steps_.size(); }

    static const size_t kMaxArguments = 14;

private:
    template <bool DispatchOnly>
    void Play(HDC dc, int64_t* ticks);

    enum class Source : uint8_t { Literal, Dc, Slot };
    struct Argument {
        Source source;
        uint32_t value;  // the literal (a number, a handle made before, a buffer's address) or the slot
    };
    struct Step {
        void* function;
        uint32_t argumentCount;
        int32_t resultSlot;  // -1: the result is not used later
        Argument arguments[kMaxArguments];
    };

    std::vector<Step> steps_;
    std::vector<uint8_t> recorded_;  // the buffers as recorded
    std::vector<uint8_t> working_;   // the buffers the calls are given
    std::vector<uint32_t> slots_;
};

}  // namespace harness
