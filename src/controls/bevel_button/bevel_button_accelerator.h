// The keyboard accelerator of a bevel button: the letter after a single ampersand in its
// caption, and whether Alt and that letter are held down now.
#pragma once

#include <stdint.h>

namespace bevel_button {

// The upper-case byte after the last single ampersand of a NUL-terminated text; a doubled
// ampersand stands for itself, and an ampersand at the very end leaves 0. 0 without one.
uint8_t AcceleratorLetter(const char* text);

// True while Alt and the letter are both down (GetKeyState). A letter of 128 or more is no
// virtual key and never reads as held; neither does 0.
bool AcceleratorHeld(uint8_t letter);

}  // namespace bevel_button
