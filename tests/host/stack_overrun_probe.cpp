// A test-only library compiled and linked as the plugin is (the same compile options, the
// plugin's own objects, the same link and post-link step), with one export that copies as
// many bytes as it is told into a local array of 16: the stack protector must stop the
// overrun before the function returns through its overwritten frame.
#include <windows.h>

extern "C" __declspec(dllexport) int CopyIntoSixteen(const char* text, int length) {
    char local[16] = {0};
    // Through a volatile pointer, so that the compiler cannot see the overrun and drop it.
    char* volatile target = local;
    for (int i = 0; i < length; ++i) target[i] = text[i];
    int sum = 0;
    for (char c : local) sum += c;
    return sum;
}
