// The image well: a sunken rim, a black frame, a white interior and a centred picture.
#pragma once

#include <windows.h>

#include "controls/image_well/image_well_data.h"
#include "host/host_types.h"

// The white interior of a well with these bounds: the bounds less 2 on every side.
RECT ImageWellInterior(const RECT& bounds);

// Where a picture of width x height goes in an interior: centred on each axis where it
// fits (a spare odd pixel to the right or bottom), from the interior's edge where not.
RECT ImageWellPictureRect(const RECT& interior, int width, int height);

// Draws the well at its bounds. The plain redraw (offscreen false) draws through a
// graphics whose device origin is the control's top-left, so the picture's clip region,
// which is in device coordinates, is moved by the bounds' corner; offscreen it is not.
void DrawImageWell(HostGraphics graphics, const ImageWellData& data, const HostRect& bounds, bool offscreen);
