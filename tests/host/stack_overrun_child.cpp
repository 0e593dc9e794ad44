// The process the stack-overrun test starts: loads stack_overrun_probe.dll beside it and
// copies as many bytes as its one argument says into the probe's local array of 16.
// Exit status: 0 when the copy returned, 2 when the probe was not found, 3 for a bad
// argument; the stack protector's stop ends it with STATUS_STACK_BUFFER_OVERRUN instead.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 3;
    const int length = atoi(argv[1]);
    if (length < 0 || length > 4096) return 3;
    char exe[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string path(exe);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "stack_overrun_probe.dll";
    HMODULE probe = LoadLibraryA(path.c_str());
    if (!probe) return 2;
    typedef int (*Copy)(const char*, int);
    Copy copy = reinterpret_cast<Copy>(reinterpret_cast<void*>(GetProcAddress(probe, "CopyIntoSixteen")));
    if (!copy) return 2;
    std::string text(static_cast<size_t>(length), 'A');
    copy(text.data(), length);
    return 0;
}
