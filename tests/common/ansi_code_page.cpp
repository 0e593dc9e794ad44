/*
 * Converts text both ways with the system's own ANSI code page, each time asking for the size
 * first and then filling a string of exactly that size.
 */
#include "tests/common/ansi_code_page.h"

#include "harness/platform_hooks.h"

namespace test_common {

std::string AnsiBytesOf(const std::wstring& units) {
    const int count = static_cast<int>(units.size());
    // The explicit count keeps embedded NULs and leaves the terminator out; empty or failing input
    // gives size 0 and so an empty string.
    const int size = WideCharToMultiByte(CP_ACP, 0, units.data(), count, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_ACP, 0, units.data(), count, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

std::wstring AnsiUnitsOf(const std::string& bytes) {
    const int count = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, nullptr, 0);
    std::wstring units(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, &units[0], size);
    return units;
}

std::wstring ThroughAnsiCodePage(const std::wstring& units) { return AnsiUnitsOf(AnsiBytesOf(units)); }

bool PluginTakesNarrowPath() {
    if (harness::Platform().reportWindows9x) return true;
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    // A failed version query counts as the NT family.
    return GetVersionExA(&info) && info.dwPlatformId != VER_PLATFORM_WIN32_NT;
}

}  // namespace test_common
