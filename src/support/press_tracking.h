// A press tracked through the host's drag calls, as the push-like classes track it.
#pragma once

#include <stdint.h>

namespace support {

// The pressed look follows the pointer out of the control and back in. True when it
// changed and must be shown at once.
inline bool FollowPress(uint8_t& pressed, bool pointerInside) {
    if (pointerInside == (pressed != 0)) return false;
    pressed = pointerInside ? 1 : 0;
    return true;
}

}  // namespace support
