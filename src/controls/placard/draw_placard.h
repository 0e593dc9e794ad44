// The placard: a panel with a black outline, filled in the button face (the shadow colour
// while Value is true) with a light top-left and a dark bottom-right edge inside the
// outline; disabled, a grey outline round a pale fill and no edges.
#pragma once

#include "host/host_types.h"

void DrawPlacard(HostGraphics graphics, const HostRect& bounds, bool value, bool enabled);
