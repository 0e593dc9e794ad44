// The blocks the test executable itself holds on the C runtime heap: the emulated host's
// records, logs and hook recordings (and the test's own), counted through the executable's
// import table while a HostHeap lives. The plugin's blocks are not among them.
#pragma once

namespace hardening {

class HostHeap {
public:
    HostHeap();
    ~HostHeap();
    HostHeap(const HostHeap&) = delete;
    HostHeap& operator=(const HostHeap&) = delete;

    long BlocksHeld() const;
};

}  // namespace hardening
