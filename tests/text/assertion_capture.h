// Catches the text modules' assertion reports, so that no test ever waits on a dialog.
// While a capture lives, every report is recorded and answered with its choice; a report
// outside any capture fails the running test and is answered "Ignore".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace texttest {

enum class Answer { Ignore, Retry, Abort };

struct AssertionReportSeen {
    std::string title;
    std::string message;
};

class AssertionCapture {
public:
    explicit AssertionCapture(Answer answer = Answer::Ignore);
    ~AssertionCapture();
    AssertionCapture(const AssertionCapture&) = delete;
    AssertionCapture& operator=(const AssertionCapture&) = delete;

    const std::vector<AssertionReportSeen>& Reports() const { return reports_; }
    int DebuggerBreaks() const { return debuggerBreaks_; }
    int ProgramEnds() const { return programEnds_; }

    // Called by the platform interception.
    Answer Record(const char* title, const char* message);
    void RecordDebuggerBreak() { ++debuggerBreaks_; }
    void RecordProgramEnd() { ++programEnds_; }

    static AssertionCapture* Current();

    // Runs code and tells whether it ended the program (which, under a capture, comes back
    // here instead: by an exception natively, by a long jump out of the plugin's code on
    // Windows, where that code is built without exceptions).
    static bool EndsProgram(const std::function<void()>& code);

private:
    Answer answer_;
    std::vector<AssertionReportSeen> reports_;
    int debuggerBreaks_ = 0;
    int programEnds_ = 0;
    AssertionCapture* previous_;
};

}  // namespace texttest
