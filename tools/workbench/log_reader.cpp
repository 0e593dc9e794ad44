/*
 * Sorts the host's raw log into redraw requests, accelerator keys and readable event lines. Take
 * handles the entries and then empties the host's log, so none is counted twice. Redraw requests
 * and stamped lines pile up until their Take methods swap them out, while the accelerators and the
 * latest events stay for repeated reading.
 */
#include "log_reader.h"

#include <ctype.h>
#include <stdio.h>
#include <windows.h>

namespace workbench {
namespace {

std::string TimeStamp() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[16];
    snprintf(text, sizeof text, "%02u:%02u:%02u.%03u", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return text;
}

}  // namespace

bool IsEventText(const std::string& text) {
    const size_t open = text.find('(');
    if (open == 0 || open == std::string::npos || text.back() != ')') return false;
    for (size_t i = 0; i < open; ++i)
        if (!isalnum(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

int AcceleratorKey(const std::string& caption) {
    int key = 0;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 < caption.size() && caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // "&Save && E&xit" gives S, skips the pair and ends with X. An ampersand at the very end
        // resets the key to 0.
        key = i + 1 < caption.size() ? toupper(static_cast<unsigned char>(caption[i + 1])) : 0;
    }
    return key;
}

void LogReader::Take(harness::EmulatedHost& host, const std::vector<std::string>& names,
                     const std::vector<ControlInstance>& instances) {
    static const std::string kAccelerator = "accelerator ";
    for (const harness::LogEntry& entry : host.Log()) {
        if (entry.text == harness::kLogInvalidate) {
            invalidated_.insert(entry.instance);
            continue;
        }
        if (entry.text.compare(0, kAccelerator.size(), kAccelerator) == 0) {
            // A new caption without a letter overwrites the old key with 0, which matches no
            // letter from A to Z.
            accelerators_[entry.instance] = AcceleratorKey(entry.text.substr(kAccelerator.size()));
            continue;
        }
        std::string who;
        for (size_t i = 0; i < instances.size(); ++i)
            if (instances[i] == entry.instance) who = names[i];
        std::string shown;
        // Events of unknown instances are dropped uncounted, unless the text starts with the 13
        // letters of PerformAction.
        if (IsEventText(entry.text) && !who.empty()) shown = who + "." + entry.text;
        else if (entry.text.compare(0, 13, "PerformAction") == 0) shown = "receiver.PerformAction";
        if (shown.empty()) continue;
        ++count_;
        stamped_.push_back(TimeStamp() + "  " + shown);
        latest_.push_back(shown);
        // One entry is added at a time, so removing one keeps the limit.
        if (latest_.size() > shown_) latest_.pop_front();
    }
    host.ClearLog();
}

std::set<ControlInstance> LogReader::TakeInvalidated() {
    std::set<ControlInstance> taken;
    taken.swap(invalidated_);
    return taken;
}

std::vector<std::string> LogReader::TakeStamped() {
    std::vector<std::string> taken;
    taken.swap(stamped_);
    return taken;
}

std::string LogReader::Line() const {
    std::string line;
    for (const std::string& e : latest_) line += (line.empty() ? "" : "  |  ") + e;
    return line.empty() ? std::string("no events yet") : line;
}

}  // namespace workbench
