// The library's own entry point. The plugin is linked without the C runtime's start-up
// objects (-nostartfiles, the entry named with -e): no TLS directory, no thread callbacks,
// no exit list of its own, and nothing that could end the host process. A TLS directory
// in a library loaded with LoadLibrary is not set up by Windows XP and earlier, 98 and
// NT 4.0 have few TLS slots per process, and Wine keeps one for every load; the plugin starts
// no threads and has no thread-local data, so it needs none of that.
//
// What start-up is left is done here:
// - at load, first of all, the stack protector's guard gets a value of its own where the
//   loader did not choose one (host/stack_guard.h); this file is built without the
//   protector, so the entry point itself checks no guard across that change;
// - then the dynamic initialisers the compiler gathered in .ctors (tables of the control
//   classes and of the host's entries that take addresses the compiler does not fold into
//   constants). None registers a destructor: the plugin must not import atexit or _onexit,
//   since msvcrt's exit list is the process's and would call into the unloaded library;
// - at FreeLibrary (a null reserved argument), what the text code kept for the life of the
//   library goes back to the heap, so that a host that loads and unloads the plugin again
//   and again (a form designer does) finds its heap as it was. At process exit (reserved not
//   null) nothing is given back: the heap goes away with the process.
#include <windows.h>

#include "host/stack_guard.h"
#include "text/text_unload.h"

// The linker's list of every .ctors entry: a -1, the initialisers, a 0. Named by its
// symbol, the one only the linker script defines: the C spelling would also match a
// stand-in of libgcc's and pull that in.
extern "C" void (*const g_initialisers[])(void) __asm__("__CTOR_LIST__");

namespace {

// Last to first, the order GCC's own start-up runs them in.
void RunInitialisers() {
    unsigned count = 0;
    while (g_initialisers[count + 1]) ++count;
    for (unsigned i = count; i > 0; --i) g_initialisers[i]();
}

}  // namespace

extern "C" BOOL WINAPI DllEntry(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        host::ChooseStackGuard();
        RunInitialisers();
    }
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) text::ReleaseTextMemory();
    return TRUE;
}
