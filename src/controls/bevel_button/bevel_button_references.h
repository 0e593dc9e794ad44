// Taking and giving back the host references a bevel button keeps. A value the host hands
// over is kept only with a lock of the button's own: a host without QORALockString or
// QORALockObject cannot give one, so the button keeps none of its values (they could die
// while kept). Every value kept is therefore a reference the button owns, and is given
// back with the unlocking entry.
#pragma once

#include "host/host_binding.h"

namespace bevel_button {

inline bool CanLockStrings() { return host::Offers(host::Entry::QORALockString); }
inline bool CanLockObjects() { return host::Offers(host::Entry::QORALockObject); }

// The value to store for one the host hands over: it, with a lock taken, or none.
inline HostString KeepString(HostString s) {
    if (!CanLockStrings()) return nullptr;
    host::QORALockString(s);
    return s;
}
inline HostObject KeepObject(HostObject o) {
    if (!CanLockObjects()) return nullptr;
    host::QORALockObject(o);
    return o;
}

// The icon's description block and its object reference.
inline void ReleaseIcon(HostObject icon) {
    if (host::Offers(host::Entry::lockPictureDescription)) host::unlockPictureDescription(icon);
    host::QORAUnlockObject(icon);
}

}  // namespace bevel_button
