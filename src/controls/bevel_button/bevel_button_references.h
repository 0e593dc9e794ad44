// Giving back the host references a bevel button keeps. A lock is given back only where
// the host offers the entry that takes it: a host without QORALockString or QORALockObject
// never gave the button a lock, and must not see its caller's reference released.
#pragma once

#include "host/host_binding.h"

namespace bevel_button {

inline bool CanLockStrings() { return host::Offers("QORALockString"); }
inline bool CanLockObjects() { return host::Offers("QORALockObject"); }

inline void ReleaseString(HostString s) {
    if (CanLockStrings()) host::QORAUnlockString(s);
}
inline void ReleaseObject(HostObject o) {
    if (CanLockObjects()) host::QORAUnlockObject(o);
}
// The icon's description block and its object reference.
inline void ReleaseIcon(HostObject icon) {
    if (host::Offers("lockPictureDescription")) host::unlockPictureDescription(icon);
    ReleaseObject(icon);
}

}  // namespace bevel_button
