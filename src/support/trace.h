// The plugin's trace channel: what a control did, one line at a time, for a user of the
// host to read with a debugger or a debug-output viewer. Off unless the host's process has
// CLASSIC_CONTROLS_TRACE set to 1; that is read once, at the first trace point, and while
// off a trace point costs one comparison.
#pragma once

namespace support {

extern int traceState;  // -1 not read yet, 0 off, 1 on

// Reads CLASSIC_CONTROLS_TRACE and keeps the answer for the life of the process.
bool ReadTraceSetting();

inline bool TraceOn() { return traceState > 0 || (traceState < 0 && ReadTraceSetting()); }

// Writes "ClassicControls: " and the formatted text (wsprintf's format, at most 1,024
// characters) through OutputDebugStringA.
void TraceLine(const char* format, ...);

}  // namespace support

// A trace point: its arguments are not even evaluated while the channel is off.
#define CLASSIC_TRACE(...)                                       \
    do {                                                         \
        if (support::TraceOn()) support::TraceLine(__VA_ARGS__); \
    } while (0)
