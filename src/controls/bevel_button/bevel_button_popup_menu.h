// The pop-up menu of a bevel button's rows, run modally from a mouse down.
#pragma once

#include <windows.h>

#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

// Command identifier of the row with that index (separators count).
const UINT kFirstMenuId = 1000;

// The point where the menu's top-left corner goes, in the window's client coordinates:
// the bottom-left corner for a menu below, the top-right corner otherwise.
POINT MenuAnchor(const HostRect& bounds, int32_t hasMenu);

// Builds the menu, tracks it at the anchor, shows the button released again, and on a
// choice stores the row in MenuValue and fires the action.
void RunPopupMenu(ControlInstance instance, const HostRect& bounds);

}  // namespace bevel_button
