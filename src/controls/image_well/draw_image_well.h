// The image well: a sunken rim, a black frame, a white interior and a centred picture.
#pragma once

#include <windows.h>

#include "support/picture_drawing.h"

namespace image_well {

// The white interior of a well with these bounds: the bounds less 2 on every side.
RECT ImageWellInterior(const RECT& bounds);

// Where a picture of width x height goes in an interior: centred on each axis where it
// fits (a spare odd pixel to the right or bottom), from the interior's edge where not.
RECT ImageWellPictureRect(const RECT& interior, int width, int height);

struct ImageWellLook {
    support::PictureLook picture;
    // Added to logical coordinates for device ones, in which the picture's clip region lies.
    POINT deviceShift;
};

// Draws the well over its bounds. Nothing lands outside them: a well too small for its rim
// shows the part that fits, or nothing where GDI refuses the clipping.
void DrawImageWell(HDC dc, const RECT& bounds, const ImageWellLook& look);

}  // namespace image_well
