// The locks a control takes on what the host hands it, and giving them back: one policy for
// every class. A value the host hands over is kept as it is; the lock on it is taken with
// QORALockString or QORALockObject, which some hosts lack (the wrapper then does nothing).
// A lock is given back only where it could be taken: a host without the locking entry must
// not see the reference of the caller who handed the value over released by the control.
#pragma once

#include "host/host_binding.h"

namespace support {

inline void ReleaseStringLock(HostString s) {
    if (host::Offers(host::Entry::QORALockString)) host::QORAUnlockString(s);
}

inline void ReleaseObjectLock(HostObject o) {
    if (host::Offers(host::Entry::QORALockObject)) host::QORAUnlockObject(o);
}

// A picture kept with its description block: the description and the lock, each as far as
// the host could give it.
inline void ReleasePicture(HostObject picture) {
    if (!picture) return;
    if (host::Offers(host::Entry::lockPictureDescription)) host::unlockPictureDescription(picture);
    ReleaseObjectLock(picture);
}

}  // namespace support
