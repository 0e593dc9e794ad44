#include "support/trace.h"

#include <windows.h>

#include <stdint.h>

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

int FormatTrace(char* out, int capacity, const char* format, va_list arguments) {
    if (capacity <= 0) return 0;
    static const char kLower[] = "0123456789abcdef";
    static const char kUpper[] = "0123456789ABCDEF";
    char* const last = out + capacity - 1;  // the terminator's place
    char* at = out;
    for (const char* f = format; *f; ++f) {
        // Each step makes one piece, a number's digits or a character in `number` or a
        // string argument, and copies what fits of it.
        char number[12];
        const char* piece = number;
        number[0] = *f;
        number[1] = 0;
        if (*f == '%') {
            uint32_t value = 0;
            unsigned base = 0;
            const char* digits = kLower;
            int minimum = 1;
            bool negative = false;
            switch (*++f) {
            case 'd': {
                const int signedValue = va_arg(arguments, int);
                negative = signedValue < 0;
                // The magnitude through unsigned arithmetic: -INT_MIN does not fit an int.
                value = negative ? 0u - static_cast<uint32_t>(signedValue) : static_cast<uint32_t>(signedValue);
                base = 10;
                break;
            }
            case 'u': value = va_arg(arguments, unsigned), base = 10; break;
            case 'x': value = va_arg(arguments, unsigned), base = 16; break;
            case 'X': value = va_arg(arguments, unsigned), base = 16, digits = kUpper; break;
            case 'p':
                value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(va_arg(arguments, void*)));
                base = 16, digits = kUpper, minimum = 2 * sizeof(void*);
                break;
            case 'c': number[0] = static_cast<char>(va_arg(arguments, int)); break;
            case 's': {
                const char* s = va_arg(arguments, const char*);
                piece = s ? s : "(null)";
                break;
            }
            case 0: --f, number[0] = 0; break;  // a lone '%' at the end: the loop ends
            default: number[0] = *f; break;      // "%%" and anything not listed: the character itself
            }
            if (base) {
                char* d = number + sizeof(number) - 1;
                *d = 0;
                do {
                    *--d = digits[value % base];
                    value /= base;
                } while (value || number + sizeof(number) - 1 - d < minimum);
                if (negative) *--d = '-';
                piece = d;
            }
        }
        while (*piece && at < last) *at++ = *piece++;
    }
    *at = 0;
    return static_cast<int>(at - out);
}

void TraceLine(const char* format, ...) {
    static const char kPrefix[] = "ClassicControls: ";
    const int prefix = sizeof(kPrefix) - 1;
    const int most = 1024;
    char line[prefix + most + 2];
    for (int i = 0; i < prefix; ++i) line[i] = kPrefix[i];
    va_list arguments;
    va_start(arguments, format);
    const int written = FormatTrace(line + prefix, most + 1, format, arguments);
    va_end(arguments);
    line[prefix + written] = '\n';
    line[prefix + written + 1] = 0;
    OutputDebugStringA(line);
}

}  // namespace support
