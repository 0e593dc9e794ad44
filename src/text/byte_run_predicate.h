// A predicate over a run of bytes, and its one concrete form, used by IsAscii7.
#pragma once

#include <stdint.h>

namespace text {

// Never deleted through this base (the one instance is static), so the destructor is not
// virtual and the plugin needs no operator delete from the C++ runtime.
class ByteRunPredicate {
public:
    virtual bool Holds(const uint8_t* bytes, uint32_t count) const = 0;

protected:
    ~ByteRunPredicate() = default;
};

// True when no byte has its top bit set.
class SevenBitPredicate final : public ByteRunPredicate {
public:
    bool Holds(const uint8_t* bytes, uint32_t count) const override;
    // The one instance, made on first use and kept until the library unloads.
    static const SevenBitPredicate& Instance();
};

}  // namespace text
