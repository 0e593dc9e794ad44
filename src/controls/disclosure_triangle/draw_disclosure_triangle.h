// Painting a disclosure triangle: the expand or collapse button of the visual-styles
// class "ExplorerBar" while visual styles are active, otherwise the classic triangle in
// system colours.
#pragma once

#include <stdint.h>

#include "host/host_types.h"

// Draws into the DC of graphics at bounds, with the focus ring when the instance holds
// focus. The themed form needs an open "ExplorerBar" handle; where the theme has no such
// class the classic form stands in, so the control never disappears. Nothing outside
// bounds is touched, and empty or inverted bounds draw nothing. The offscreen flag
// changes nothing.
void DrawDisclosureTriangle(ControlInstance instance, HostGraphics graphics, const HostRect& bounds, int32_t facing,
                            bool open, bool enabled, bool pressed, bool offscreen, bool hover);
