#include "harness/message_box_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

int WINAPI HookMessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    Platform().messageBoxes.push_back({text ? text : "", caption ? caption : "", type});
    return Platform().messageBoxAnswer;
}

}  // namespace

HookTable MessageBoxHooks() {
    static const ImportHook rows[] = {HARNESS_HOOK("user32.dll", MessageBoxA)};
    return Table(rows);
}

}  // namespace harness
