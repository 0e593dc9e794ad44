#include "support/trace.h"

#include <windows.h>

#include <stdarg.h>

namespace support {

// Namespace scope, not a function-local static: the host calls the plugin on one thread,
// and a guarded static would need an allocation on first use.
int traceState = -1;

bool ReadTraceSetting() {
    char value[8] = {0};
    const DWORD length = GetEnvironmentVariableA("CLASSIC_CONTROLS_TRACE", value, sizeof(value));
    traceState = length == 1 && value[0] == '1' ? 1 : 0;
    return traceState == 1;
}

void TraceLine(const char* format, ...) {
    static const char kPrefix[] = "ClassicControls: ";
    const int prefix = sizeof(kPrefix) - 1;
    char line[prefix + 1025 + 1];
    for (int i = 0; i < prefix; ++i) line[i] = kPrefix[i];
    va_list arguments;
    va_start(arguments, format);
    // wvsprintfA writes at most 1,024 characters and the terminator.
    const int written = wvsprintfA(line + prefix, format, arguments);
    va_end(arguments);
    if (written < 0) return;
    line[prefix + written] = '\n';
    line[prefix + written + 1] = 0;
    OutputDebugStringA(line);
}

}  // namespace support
