#include "controls/bevel_button/bevel_button_accelerator.h"

#include <windows.h>

namespace bevel_button {
namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

uint8_t AcceleratorLetter(const char* text) {
    uint8_t letter = 0;
    if (!text) return letter;
    for (const char* p = text; *p; ++p) {
        if (*p != '&') continue;
        const uint8_t next = static_cast<uint8_t>(p[1]);
        if (next == '&') {
            ++p;  // a doubled ampersand shows one ampersand
        } else if (next == 0) {
            letter = 0;
        } else {
            letter = next >= 'a' && next <= 'z' ? static_cast<uint8_t>(next - 'a' + 'A') : next;
            ++p;
        }
    }
    return letter;
}

// The letter goes to GetKeyState widened as a signed byte, so 128 and above would arrive
// as a negative key code; such a letter is answered as not held without asking.
bool AcceleratorHeld(uint8_t letter) {
    if (letter == 0 || letter >= 0x80) return false;
    return KeyDown(VK_MENU) && KeyDown(letter);
}

}  // namespace bevel_button
