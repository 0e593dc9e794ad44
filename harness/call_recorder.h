// Takes down the GDI, USER, visual-styles and text-conversion calls a module makes, with
// their arguments by value, through hooks in the module's import table (and in the
// addresses it asks for from uxtheme.dll).
//
// Install it on a module before the module resolves uxtheme.dll's functions (right after
// loading it). The hooks pass every call straight through except between Start() and
// Stop(). A GDI or USER function the recorder has no hook for is counted while recording
// and named in the log's `unrecorded`, so a replay never silently lacks a call.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/call_log.h"

namespace harness {

class CallRecorder {
public:
    explicit CallRecorder(HMODULE module);
    // Puts the module's import slots back; addresses it has been given from uxtheme.dll
    // stay pass-through hooks.
    ~CallRecorder();
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    void Start();
    CallLog Stop();

private:
    struct Slot {
        std::string dll;
        std::string function;
        void* previous;
    };
    HMODULE module_;
    std::vector<Slot> patched_;
};

}  // namespace harness
