// The groups of rows of the scaling table.
#pragma once

#include "harness/bare_host.h"
#include "scaling/scaling_table.h"

namespace scaling {

// Menu rows, receivers, N controls of every class and captions: timed on `timed`, the
// heap counted on `watched` (when `heapWatched`).
void PluginCases(harness::BareHost& timed, harness::BareHost& watched, bool heapWatched, ScalingTable& table);

// The text converters and ToUtf16, linked into this program, from 16 B to 64 MiB; the
// heap counted when this program's own heap functions are watched.
void TextCases(bool heapWatched, ScalingTable& table);

}  // namespace scaling
