// Taking and giving back the host references a bevel button keeps. Values are kept as the
// host hands them over, with the locks of support/host_locks.h: a lock is given back only
// where the host could give it. The caption and the font may instead hold the host's own
// default (construction, a new instance dropped), a reference handed over as the button's,
// which is given back whatever locking entries the host offers.
#pragma once

#include "controls/bevel_button/bevel_button_data.h"
#include "host/host_binding.h"
#include "support/host_locks.h"

namespace bevel_button {

enum : uint8_t { kCaptionFromHost = 1, kTextFontFromHost = 2 };

// Gives back what the button holds in Caption or TextFont (`which` says the field).
inline void ReleaseHeldString(BevelButtonData* data, HostString s, uint8_t which) {
    if (data->fromHost & which) host::QORAUnlockString(s);
    else support::ReleaseStringLock(s);
    data->fromHost = static_cast<uint8_t>(data->fromHost & ~which);
}

}  // namespace bevel_button
