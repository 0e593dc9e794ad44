// The few system services the text code needs, behind one interface: Windows supplies
// them in the plugin (text_platform_win32.cpp); native checks link a stand-in.
#pragma once

#include <stdint.h>

namespace text {
namespace platform {

// MultiByteToWideChar(codePage, 0, bytes, byteCount, units, unitCapacity): units needed
// (capacity 0, units ignored) or written; 0 on failure. units need not be aligned.
int MultiByteToWide(uint32_t codePage, const char* bytes, int byteCount, void* units, int unitCapacity);

// WideCharToMultiByte(codePage, 0, units, unitCount, bytes, byteCapacity, null, null):
// bytes needed (capacity 0) or written; 0 on failure. units need not be aligned.
int WideToMultiByte(uint32_t codePage, const void* units, int unitCount, char* bytes, int byteCapacity);

bool IsValidCodePage(uint32_t codePage);

// GetACP.
uint32_t AnsiCodePage();

enum class AssertionChoice { Abort, Retry, Ignore };

// Shows the assertion report and returns the user's choice.
AssertionChoice AskAboutAssertion(const char* title, const char* message);

[[noreturn]] void EndProgram();
void BreakIntoDebugger();

}  // namespace platform
}  // namespace text
