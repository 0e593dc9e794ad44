/*
 * Stateless helpers for hit testing, timing, window lookup and rectangle conversion, plus
 * callbacks that do nothing.
 */
#include "support/control_services.h"

namespace support {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (AsciiLower(*a) != AsciiLower(*b)) return false;
    // At least one string has ended here, so they are equal only if both have: "SysTab" does not
    // match "SysTabControl32".
    return *a == *b;
}

}  // namespace

bool PointInRect(const HostPoint* point, const HostRect* rect) {
    return rect->left <= point->h && point->h < rect->right && rect->top <= point->v && point->v < rect->bottom;
}

// 1000 ms gives tick 62. The shift leaves 28 bits, so the count returns to 0 after 0x0FFFFFFF,
// when GetTickCount wraps.
uint32_t Ticks() { return GetTickCount() >> 4; }

void Pause(uint32_t milliseconds) { Sleep(milliseconds); }

HWND EnclosingTabControl(HWND window) {
    static const char kTabClass[] = "SysTabControl32";
    // The walk starts at the parent, so window itself is never the answer.
    for (HWND parent = GetParent(window); parent; parent = GetParent(parent)) {
        char name[256] = {0};
        GetClassNameA(parent, name, 255);
        if (EqualIgnoringAsciiCase(name, kTabClass)) return parent;
    }
    return nullptr;
}

RECT ToRect(const HostRect& rect) {
    RECT r = {rect.left, rect.top, rect.right, rect.bottom};
    return r;
}

void QORA_CALL OpenCallback(ControlInstance) {}
void QORA_CALL CloseCallback(ControlInstance) {}
void QORA_CALL StateChangedCallback(ControlInstance, int32_t) {}
int32_t QORA_CALL NativeHandleCallback(ControlInstance) { return 0; }

}  // namespace support
