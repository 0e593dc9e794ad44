// The stack protector's guard, the plugin's own (src/host/stack_guard.cpp says why).
#pragma once

#include <stdint.h>

// The compiler's names: every protected function reads the guard and calls the routine.
extern "C" {
extern uintptr_t __stack_chk_guard;
[[noreturn]] void __stack_chk_fail(void);
}

namespace host {

// The value the guard holds as the file is built: the one Windows' loaders recognise as
// "not chosen yet" and replace with a random one.
constexpr uintptr_t kUnchosenStackGuard = 0xBB40E64Eu;

// Gives the guard a value of its own unless the loader already has. Called first thing by
// the library's entry point, before any protected function runs; neither it nor its caller
// may be protected (this file and library_entry.cpp are built without the protector), since
// a frame entered with one guard value would fail its check against the next.
void ChooseStackGuard();

}  // namespace host
