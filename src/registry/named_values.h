// Names and meanings of the values of every enumerated property (a property row with
// enumeration entries). The host shows its own texts for those entries; these lists say
// what each number does. Each list is written once and makes both the names the controls'
// code compares with (Bevel::Toolbar, HasMenu::MenuBelow, ...) and the table the reference
// and the workbench read (kNamedValues). It depends on nothing of the plugin, so tools can
// include it alone.
#pragma once

#include <stdint.h>

namespace named_values {

// Each list: X(class, property, name, value, meaning), in the order of the row's
// enumeration entries (entry i is value i).
#define CLASSIC_CAPTION_ALIGN_VALUES(X) \
    X("BevelButton", "CaptionAlign", FlushLeft, 0, "flush left, CaptionDelta pixels in from the left edge; acts as 2") \
    X("BevelButton", "CaptionAlign", FlushRight, 1, "flush right, CaptionDelta pixels in from the right edge") \
    X("BevelButton", "CaptionAlign", Left, 2, "flush left, CaptionDelta pixels in from the left edge; acts as 0") \
    X("BevelButton", "CaptionAlign", Center, 3, "centred (the default); every value outside 0 to 3 acts as 3")

#define CLASSIC_CAPTION_PLACEMENT_VALUES(X) \
    X("BevelButton", "CaptionPlacement", ByAlign, 0, "placed by CaptionAlign alone; acts as 1, as does every value outside 0 to 5") \
    X("BevelButton", "CaptionPlacement", Normal, 1, "placed by CaptionAlign alone (the default); acts as 0") \
    X("BevelButton", "CaptionPlacement", RightOfIcon, 2, "CaptionDelta pixels right of the icon, whatever CaptionAlign says; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", LeftOfIcon, 3, "CaptionDelta pixels left of the icon, whatever CaptionAlign says; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", BelowIcon, 4, "2 pixels below the icon, CaptionAlign setting the horizontal place; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", AboveIcon, 5, "2 pixels above the icon, CaptionAlign setting the horizontal place; without an icon as 1")

#define CLASSIC_ICON_ALIGN_VALUES(X) \
    X("BevelButton", "IconAlign", FlushLeft, 0, "left, IconDX pixels in, centred from top to bottom (the default); acts as 2") \
    X("BevelButton", "IconAlign", Center, 1, "centred; every value outside 0 to 9 acts as 1") \
    X("BevelButton", "IconAlign", Left, 2, "left, IconDX pixels in, centred from top to bottom; acts as 0") \
    X("BevelButton", "IconAlign", Right, 3, "right, IconDX pixels in") \
    X("BevelButton", "IconAlign", Top, 4, "top, IconDY pixels in") \
    X("BevelButton", "IconAlign", Bottom, 5, "bottom, IconDY pixels in") \
    X("BevelButton", "IconAlign", TopLeft, 6, "top left corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", BottomLeft, 7, "bottom left corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", TopRight, 8, "top right corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", BottomRight, 9, "bottom right corner, IconDX and IconDY pixels in")

#define CLASSIC_BEVEL_VALUES(X) \
    X("BevelButton", "Bevel", OneRing, 0, "one bevel ring (the default)") \
    X("BevelButton", "Bevel", TwoRings, 1, "two bevel rings") \
    X("BevelButton", "Bevel", ThreeRings, 2, "three bevel rings") \
    X("BevelButton", "Bevel", OneRing3, 3, "becomes 0, one ring, as 5 and 6 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", Toolbar, 4, "the toolbar button of the themed look, which lights up under the pointer; one ring, as 0, in the classic look") \
    X("BevelButton", "Bevel", OneRing5, 5, "becomes 0, one ring, as 3 and 6 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", OneRing6, 6, "becomes 0, one ring, as 3 and 5 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", OneRingToggle, 7, "becomes 0, one ring, on a toggle button: the button stores 0 and ButtonType 1 when it is drawn")

#define CLASSIC_HAS_MENU_VALUES(X) \
    X("BevelButton", "HasMenu", NoMenu, 0, "no pop-up menu") \
    X("BevelButton", "HasMenu", MenuBelow, 1, "the menu opens below the button; a down arrow marks it") \
    X("BevelButton", "HasMenu", MenuRight, 2, "the menu opens at the right of the button; a right arrow marks it")

#define CLASSIC_BUTTON_TYPE_VALUES(X) \
    X("BevelButton", "ButtonType", Push, 0, "a click never changes Value") \
    X("BevelButton", "ButtonType", Toggle, 1, "each completed click inverts Value") \
    X("BevelButton", "ButtonType", Sticky, 2, "each completed click sets Value to True")

#define CLASSIC_POPUP_FACING_VALUES(X) \
    X("PopupArrow", "Facing", LargeRight, 0, "large, pointing right") \
    X("PopupArrow", "Facing", LargeLeft, 1, "large, pointing left") \
    X("PopupArrow", "Facing", LargeUp, 2, "large, pointing up") \
    X("PopupArrow", "Facing", LargeDown, 3, "large, pointing down") \
    X("PopupArrow", "Facing", SmallRight, 4, "small, pointing right") \
    X("PopupArrow", "Facing", SmallLeft, 5, "small, pointing left") \
    X("PopupArrow", "Facing", SmallUp, 6, "small, pointing up") \
    X("PopupArrow", "Facing", SmallDown, 7, "small, pointing down")

#define CLASSIC_TRIANGLE_FACING_VALUES(X) \
    X("DisclosureTriangle", "Facing", ClosedPointsRight, 0, "closed, the triangle points right") \
    X("DisclosureTriangle", "Facing", ClosedPointsLeft, 1, "closed, the triangle points left; any other value too")

#define CLASSIC_NAMED_VALUE_ENUMERATOR(className, property, name, value, meaning) name = value,
#define CLASSIC_NAMED_VALUE_COUNT(className, property, name, value, meaning) +1

// The names, one scope per property. Unlisted values act as the lists say.
struct CaptionAlign {
    enum : int32_t { CLASSIC_CAPTION_ALIGN_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_CAPTION_ALIGN_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct CaptionPlacement {
    enum : int32_t { CLASSIC_CAPTION_PLACEMENT_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_CAPTION_PLACEMENT_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct IconAlign {
    enum : int32_t { CLASSIC_ICON_ALIGN_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_ICON_ALIGN_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct Bevel {
    enum : int32_t { CLASSIC_BEVEL_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_BEVEL_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct HasMenu {
    enum : int32_t { CLASSIC_HAS_MENU_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_HAS_MENU_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct ButtonType {
    enum : int32_t { CLASSIC_BUTTON_TYPE_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_BUTTON_TYPE_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct PopupFacing {
    enum : int32_t { CLASSIC_POPUP_FACING_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_POPUP_FACING_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};
struct TriangleFacing {
    enum : int32_t { CLASSIC_TRIANGLE_FACING_VALUES(CLASSIC_NAMED_VALUE_ENUMERATOR) };
    static constexpr int32_t kCount = 0 CLASSIC_TRIANGLE_FACING_VALUES(CLASSIC_NAMED_VALUE_COUNT);
};

#undef CLASSIC_NAMED_VALUE_ENUMERATOR
#undef CLASSIC_NAMED_VALUE_COUNT

struct NamedValue {
    const char* className;
    const char* property;
    int32_t value;
    const char* name;     // an identifier: what code calls the value
    const char* meaning;  // what the control does with it
};

#define CLASSIC_NAMED_VALUE_ROW(className, property, name, value, meaning) {className, property, value, #name, meaning},

constexpr NamedValue kNamedValues[] = {
    CLASSIC_CAPTION_ALIGN_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_CAPTION_PLACEMENT_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_ICON_ALIGN_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_BEVEL_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_HAS_MENU_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_BUTTON_TYPE_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_POPUP_FACING_VALUES(CLASSIC_NAMED_VALUE_ROW)
    CLASSIC_TRIANGLE_FACING_VALUES(CLASSIC_NAMED_VALUE_ROW)
};

#undef CLASSIC_NAMED_VALUE_ROW

}  // namespace named_values
