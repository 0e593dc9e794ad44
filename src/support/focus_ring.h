// The focus ring drawn with set dots rather than inverted ones: on a surface nothing erases
// between drawings, an inverting ring drawn over the dots of the previous one takes them
// away again, and the ring must show whenever the control has focus, however often it is
// drawn.
#pragma once

#include <windows.h>

namespace support {

// The colour of the dots: what inverting the button face gives, so that over the face the
// ring looks as the system's focus rectangle does.
COLORREF FocusDotColour();

// Sets, in the dot colour, exactly the pixels DrawFocusRect would invert around ring: the
// dots of the system's alternate-pixel pen around the rectangle.
void DrawSetFocusRing(HDC dc, const RECT& ring);

// The same dots set one by one, for where no alternate-pixel pen can be had: Windows 95,
// 98 and Me have no such pen style, and GDI refuses any pen when the process is out of
// handles.
void SetFocusRingDots(HDC dc, const RECT& ring, COLORREF colour);

}  // namespace support
