// Drawing of both arrow classes: the themed "Spin" buttons while littleArrowsTheme is
// open, else two classic buttons in system colours inside a frame.
#pragma once

#include "host/host_types.h"

// Draws the arrows at the top-left of bounds with pressedArrow held down. Without graphics
// it takes the control's graphics from the host and gives them back afterwards. The
// offscreen flag changes nothing: the bounds are used as given. Nothing is drawn outside
// the bounds.
void DrawLittleArrows(ControlInstance instance, HostGraphics graphics, const HostRect& bounds, int32_t pressedArrow,
                      bool enabled, bool offscreen);
