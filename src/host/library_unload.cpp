// The library's entry point for loading and unloading. A host that loads and unloads the
// plugin again and again (a form designer does) must find its heap as it was: when the
// library is unloaded with FreeLibrary (a null reserved argument), what the text code kept
// for the life of the library goes back to the heap. At process exit (reserved not null)
// nothing is given back: the heap goes away with the process.
#include <windows.h>

#include "text/text_unload.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) text::ReleaseTextMemory();
    return TRUE;
}
