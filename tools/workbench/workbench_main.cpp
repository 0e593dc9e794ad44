// The workbench: a window hosting every control class through the emulated host.
//   workbench [--signal <event name>]
// With --signal, the named event is set once the window shows and after every sync
// message a driver posts (see workbench_protocol.h).
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "workbench_protocol.h"
#include "workbench_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    std::wstring signal;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; argv && i + 1 < argc; ++i)
        if (std::wstring(argv[i]) == workbench::kSignalSwitch) signal = argv[++i];
    LocalFree(argv);

    workbench::WorkbenchWindow window(signal);
    if (!window.Create(showCommand)) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
