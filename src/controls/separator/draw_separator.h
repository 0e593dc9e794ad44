// The separator: an etched line across the middle of the bounds, a shadow line with a
// highlight line one pixel right of or below it; horizontal when the bounds are wider
// than tall, vertical otherwise. Nothing else is painted.
#pragma once

#include "host/host_types.h"

void DrawSeparator(HostGraphics graphics, const HostRect& bounds);
