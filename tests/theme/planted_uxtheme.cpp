// A stand-in for a "uxtheme.dll" planted in a program's folder: it exports nothing and
// counts, in the loading process's environment, how often a process has run it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char text[12] = {0};
    DWORD length = GetEnvironmentVariableA("CLASSIC_PLANTED_UXTHEME_RUNS", text, sizeof text);
    unsigned runs = 0;
    for (DWORD i = 0; i < length && i < sizeof text; ++i) runs = runs * 10 + static_cast<unsigned>(text[i] - '0');
    ++runs;
    char digits[12];
    int n = 0;
    for (; runs; runs /= 10) digits[n++] = static_cast<char>('0' + runs % 10);
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    text[n] = 0;
    SetEnvironmentVariableA("CLASSIC_PLANTED_UXTHEME_RUNS", text);
    return TRUE;
}
