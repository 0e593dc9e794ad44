// Reads the emulated host's call log as it grows: which controls asked to be redrawn,
// which accelerators captions set, and the events fired, kept for the status line and,
// with the time each was seen, for the event log.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/emulated_host.h"

namespace workbench {

// True for a log text that records an event fired to the user's handler: a name
// directly followed by its argument list, as in "MouseDown(3, 4)" or "Action()".
bool IsEventText(const std::string& text);

// The letter after the last single ampersand of a caption, upper-cased; 0 when none.
int AcceleratorKey(const std::string& caption);

class LogReader {
public:
    explicit LogReader(size_t shown) : shown_(shown) {}

    // Takes the entries logged since the last call and clears the log. `names` gives the
    // name shown for each of `instances`.
    void Take(harness::EmulatedHost& host, const std::vector<std::string>& names,
              const std::vector<ControlInstance>& instances);

    // Instances that asked to be redrawn since the last call.
    std::set<ControlInstance> TakeInvalidated();
    // Forgets the redraw requests and accelerators of controls that are gone.
    void ForgetControls() {
        invalidated_.clear();
        accelerators_.clear();
    }
    // Accelerator key of each control whose caption set one.
    const std::map<ControlInstance, int>& Accelerators() const { return accelerators_; }

    // The latest events, oldest first as in the event log, as "Name.Event(args)" separated
    // by "  |  ".
    std::string Line() const;
    long EventCount() const { return count_; }
    // The events seen since the last call, oldest first, as "hh:mm:ss.mmm  Name.Event(args)".
    std::vector<std::string> TakeStamped();

private:
    size_t shown_;
    std::deque<std::string> latest_;
    std::vector<std::string> stamped_;
    long count_ = 0;
    std::set<ControlInstance> invalidated_;
    std::map<ControlInstance, int> accelerators_;
};

}  // namespace workbench
