// The behaviour table every class starts from: the slots the host wants filled although no
// class has anything to do in them (open, close, state changed, and native handle, which
// answers 0: no control has a window of its own). A class sets its own slots by name over
// it, and clears one the class leaves empty.
#pragma once

#include "registry/definition_records.h"
#include "support/control_services.h"

namespace support {

constexpr BehaviourTable DefaultBehaviour() {
    BehaviourTable b = {};
    b.open = OpenCallback;
    b.close = CloseCallback;
    b.stateChanged = StateChangedCallback;
    b.nativeHandle = NativeHandleCallback;
    return b;
}

}  // namespace support
