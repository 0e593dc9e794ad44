#include "text/byte_run_predicate.h"

#include <string.h>

namespace text {

bool SevenBitPredicate::Holds(const uint8_t* bytes, uint32_t count) const {
    uint32_t i = 0;
    uint32_t high = 0;
    for (; i + 4 <= count; i += 4) {
        uint32_t word;
        memcpy(&word, bytes + i, 4);
        high |= word;
    }
    high &= 0x80808080u;
    for (; i < count; ++i) high |= bytes[i] & 0x80u;
    return high == 0;
}

const SevenBitPredicate& SevenBitPredicate::Instance() {
    // First use initialises it; the plugin is built with -fno-threadsafe-statics, which is safe
    // because the host calls the plugin on its one user-interface thread only.
    static const SevenBitPredicate instance{};
    return instance;
}

}  // namespace text
