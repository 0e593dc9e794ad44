// Names and meanings of the values of every enumerated property (a property row with
// enumeration entries). The host shows its own texts for those entries; this table says
// what each number does, for the reference, the workbench and, in time, the controls'
// own code. It depends on nothing of the plugin, so tools can include it alone.
#pragma once

#include <stdint.h>

namespace named_values {

struct NamedValue {
    const char* className;
    const char* property;
    int32_t value;
    const char* name;     // an identifier: what code calls the value
    const char* meaning;  // what the control does with it
};

// Values in the order of each row's enumeration entries (entry i is value i).
constexpr NamedValue kNamedValues[] = {
    {"BevelButton", "CaptionAlign", 0, "FlushLeft", "the caption is flush left, CaptionDelta pixels in"},
    {"BevelButton", "CaptionAlign", 1, "FlushRight", "the caption is flush right, CaptionDelta pixels in"},
    {"BevelButton", "CaptionAlign", 2, "FlushLeftAlias", "flush left, as 0"},
    {"BevelButton", "CaptionAlign", 3, "Center", "centred (the default); any other value centres too"},

    {"BevelButton", "CaptionPlacement", 0, "ByAlign", "placed by CaptionAlign alone"},
    {"BevelButton", "CaptionPlacement", 1, "Normal", "placed by CaptionAlign alone (the default)"},
    {"BevelButton", "CaptionPlacement", 2, "RightOfIcon", "CaptionDelta pixels right of the icon, whatever CaptionAlign says"},
    {"BevelButton", "CaptionPlacement", 3, "LeftOfIcon", "CaptionDelta pixels left of the icon, whatever CaptionAlign says"},
    {"BevelButton", "CaptionPlacement", 4, "BelowIcon", "2 pixels below the icon; CaptionAlign sets the horizontal place"},
    {"BevelButton", "CaptionPlacement", 5, "AboveIcon", "2 pixels above the icon; CaptionAlign sets the horizontal place"},

    {"BevelButton", "IconAlign", 0, "LeftAlias", "left, IconDX pixels in (as 2)"},
    {"BevelButton", "IconAlign", 1, "Center", "centred; any other value centres too"},
    {"BevelButton", "IconAlign", 2, "Left", "left, IconDX pixels in"},
    {"BevelButton", "IconAlign", 3, "Right", "right, IconDX pixels in"},
    {"BevelButton", "IconAlign", 4, "Top", "top, IconDY pixels in"},
    {"BevelButton", "IconAlign", 5, "Bottom", "bottom, IconDY pixels in"},
    {"BevelButton", "IconAlign", 6, "TopLeft", "top left corner, IconDX and IconDY pixels in"},
    {"BevelButton", "IconAlign", 7, "BottomLeft", "bottom left corner, IconDX and IconDY pixels in"},
    {"BevelButton", "IconAlign", 8, "TopRight", "top right corner, IconDX and IconDY pixels in"},
    {"BevelButton", "IconAlign", 9, "BottomRight", "bottom right corner, IconDX and IconDY pixels in"},

    {"BevelButton", "Bevel", 0, "OneRing", "one bevel ring"},
    {"BevelButton", "Bevel", 1, "TwoRings", "two bevel rings"},
    {"BevelButton", "Bevel", 2, "ThreeRings", "three bevel rings"},
    {"BevelButton", "Bevel", 3, "FoldedOneRing3", "drawn as 0 and stored back as 0 at the first drawing"},
    {"BevelButton", "Bevel", 4, "Toolbar", "the themed toolbar button with visual styles on; one ring without"},
    {"BevelButton", "Bevel", 5, "FoldedOneRing5", "drawn as 0 and stored back as 0 at the first drawing"},
    {"BevelButton", "Bevel", 6, "FoldedOneRing6", "drawn as 0 and stored back as 0 at the first drawing"},
    {"BevelButton", "Bevel", 7, "FoldedToggle", "stored back as 0 with ButtonType 1 (toggle) at the first drawing"},

    {"BevelButton", "HasMenu", 0, "NoMenu", "no pop-up menu"},
    {"BevelButton", "HasMenu", 1, "MenuBelow", "the menu opens below the button; a down arrow marks it"},
    {"BevelButton", "HasMenu", 2, "MenuRight", "the menu opens at the right of the button; a right arrow marks it"},

    {"BevelButton", "ButtonType", 0, "Push", "a click never changes Value"},
    {"BevelButton", "ButtonType", 1, "Toggle", "each completed click inverts Value"},
    {"BevelButton", "ButtonType", 2, "Sticky", "each completed click sets Value to true"},

    {"PopupArrow", "Facing", 0, "LargeRight", "large, pointing right"},
    {"PopupArrow", "Facing", 1, "LargeLeft", "large, pointing left"},
    {"PopupArrow", "Facing", 2, "LargeUp", "large, pointing up"},
    {"PopupArrow", "Facing", 3, "LargeDown", "large, pointing down"},
    {"PopupArrow", "Facing", 4, "SmallRight", "small, pointing right"},
    {"PopupArrow", "Facing", 5, "SmallLeft", "small, pointing left"},
    {"PopupArrow", "Facing", 6, "SmallUp", "small, pointing up"},
    {"PopupArrow", "Facing", 7, "SmallDown", "small, pointing down"},

    {"DisclosureTriangle", "Facing", 0, "ClosedPointsRight", "closed, the triangle points right"},
    {"DisclosureTriangle", "Facing", 1, "ClosedPointsLeft", "closed, the triangle points left; any other value too"},
};

}  // namespace named_values
