// Painting of a bevel button: bevel rings or the themed toolbar button, face, icon,
// caption, focus ring and menu indicator.
#pragma once

#include "host/host_types.h"

// Draws the button at bounds. With no graphics given, takes one from the host for the
// drawing and gives it back. Offscreen graphics take the clip rectangle in the bounds'
// own coordinates; control graphics have their device origin at the control's top-left.
// May fold unsupported Bevel values (and ButtonType with them); changes nothing else.
void DrawBevelButton(ControlInstance instance, HostGraphics graphics, HostRect bounds, bool offscreen);
