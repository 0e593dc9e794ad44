// A test over a run of bytes, and its one concrete form used by IsAscii7.
#pragma once

#include <stdint.h>

namespace text {

// Never deleted through this base (the one instance is static), so the destructor is not
// virtual and the plugin needs no operator delete from the C++ runtime.
class ByteRunTest {
public:
    virtual bool Test(const uint8_t* bytes, uint32_t count) const = 0;

protected:
    ~ByteRunTest() = default;
};

// True when no byte has its top bit set.
class SevenBitTest final : public ByteRunTest {
public:
    bool Test(const uint8_t* bytes, uint32_t count) const override;
    // The one instance, made on first use and kept until the library unloads.
    static const SevenBitTest& Instance();
};

}  // namespace text
