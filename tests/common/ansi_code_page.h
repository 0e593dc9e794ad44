// The ANSI code page as the system itself reads and writes it: the oracle of every
// expectation that depends on the code page a test runs under (1252 in the default
// prefixes, 932 under a Japanese locale), and of what the plugin's narrow path shows.
#pragma once

#include <windows.h>

#include <string>

namespace test_common {

// Units as WideCharToMultiByte(CP_ACP, 0, ...) writes them, as the plugin's narrow path does.
std::string AnsiBytesOf(const std::wstring& units);

// Bytes as MultiByteToWideChar(CP_ACP, 0, ...) reads them.
std::wstring AnsiUnitsOf(const std::string& bytes);

// The characters left of text that goes through the ANSI code page and back: what a narrow
// Windows call shows of it ("?" for what the code page lacks).
std::wstring ThroughAnsiCodePage(const std::wstring& units);

// The plugin draws and fills menus through the narrow calls: outside the NT family, as the
// system reports it or as the emulated platform pretends.
bool PluginTakesNarrowPath();

}  // namespace test_common
