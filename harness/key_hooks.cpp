#include "harness/key_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

SHORT WINAPI HookGetKeyState(int key) {
    static const auto real = Real(&HookGetKeyState);
    Platform().keyStateQueries.push_back(key);
    if (!Platform().keysScripted) return real(key);
    return Platform().keysDown.count(key) ? static_cast<SHORT>(0x8000) : 0;
}

}  // namespace

HookTable KeyHooks() {
    static const ImportHook rows[] = {HARNESS_HOOK("user32.dll", GetKeyState)};
    return Table(rows);
}

}  // namespace harness
