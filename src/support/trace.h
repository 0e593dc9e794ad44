// The plugin's trace channel: what a control did, one line at a time, for a user of the
// host to read with a debugger or a debug-output viewer. Off unless the host's process has
// CLASSIC_CONTROLS_TRACE set to 1; that is read once, at the first trace point, and while
// off a trace point costs one comparison.
#pragma once

#include <stdarg.h>

namespace support {

extern int traceState;  // -1 not read yet, 0 off, 1 on

// Reads CLASSIC_CONTROLS_TRACE and keeps the answer for the life of the process.
bool ReadTraceSetting();

inline bool TraceOn() { return traceState > 0 || (traceState < 0 && ReadTraceSetting()); }

// Writes "ClassicControls: " and the formatted text (FormatTrace's conversions, at most
// 1,024 characters) and a line end through OutputDebugStringA.
void TraceLine(const char* format, ...);

// Formats into out, never past its capacity (at least 1 for the terminator, which is always
// written): the conversions %d %u %x %X %c %s and %p, without widths or flags, written as
// wsprintf writes them (%p as eight upper-case hexadecimal digits, a null %s as "(null)");
// any other character after '%' stands for itself, "%%" for one '%'. A longer result is
// cut. Returns the characters written before the terminator. The plugin's own, so that it
// imports no formatter that writes as far as its output is long.
int FormatTrace(char* out, int capacity, const char* format, va_list arguments);

}  // namespace support

// A trace point: its arguments are not even evaluated while the channel is off.
#define CLASSIC_TRACE(...)                                       \
    do {                                                         \
        if (support::TraceOn()) support::TraceLine(__VA_ARGS__); \
    } while (0)
