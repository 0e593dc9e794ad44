// Names and meanings of the values of every enumerated property (a property row with
// enumeration entries). The host shows its own texts for those entries, each named by a
// number ("=#484"); these lists say which number and what each value does. Each list is
// written once and makes the names the controls' code compares with (Bevel::Toolbar,
// HasMenu::MenuBelow, ...), the row's enumeration entries (CaptionAlign::kEntries) and the
// table the reference and the workbench read (kNamedValues). It depends on nothing of the
// plugin, so tools can include it alone.
#pragma once

#include <stdint.h>

namespace named_values {

// Each list: X(class, property, name, value, host text number, meaning), in the order of
// the row's enumeration entries (entry i is value i, checked below).
#define CLASSIC_CAPTION_ALIGN_VALUES(X) \
    X("BevelButton", "CaptionAlign", FlushLeft, 0, 484, "flush left, CaptionDelta pixels in from the left edge; acts as 2") \
    X("BevelButton", "CaptionAlign", FlushRight, 1, 485, "flush right, CaptionDelta pixels in from the right edge") \
    X("BevelButton", "CaptionAlign", Left, 2, 486, "flush left, CaptionDelta pixels in from the left edge; acts as 0") \
    X("BevelButton", "CaptionAlign", Center, 3, 487, "centred (the default); every value outside 0 to 3 acts as 3")

#define CLASSIC_CAPTION_PLACEMENT_VALUES(X) \
    X("BevelButton", "CaptionPlacement", ByAlign, 0, 488, "placed by CaptionAlign alone; acts as 1, as does every value outside 0 to 5") \
    X("BevelButton", "CaptionPlacement", Normal, 1, 489, "placed by CaptionAlign alone (the default); acts as 0") \
    X("BevelButton", "CaptionPlacement", RightOfIcon, 2, 490, "CaptionDelta pixels right of the icon, whatever CaptionAlign says; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", LeftOfIcon, 3, 491, "CaptionDelta pixels left of the icon, whatever CaptionAlign says; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", BelowIcon, 4, 492, "2 pixels below the icon, CaptionAlign setting the horizontal place; without an icon as 1") \
    X("BevelButton", "CaptionPlacement", AboveIcon, 5, 493, "2 pixels above the icon, CaptionAlign setting the horizontal place; without an icon as 1")

#define CLASSIC_ICON_ALIGN_VALUES(X) \
    X("BevelButton", "IconAlign", FlushLeft, 0, 474, "left, IconDX pixels in, centred from top to bottom (the default); acts as 2") \
    X("BevelButton", "IconAlign", Center, 1, 475, "centred; every value outside 0 to 9 acts as 1") \
    X("BevelButton", "IconAlign", Left, 2, 476, "left, IconDX pixels in, centred from top to bottom; acts as 0") \
    X("BevelButton", "IconAlign", Right, 3, 477, "right, IconDX pixels in") \
    X("BevelButton", "IconAlign", Top, 4, 478, "top, IconDY pixels in") \
    X("BevelButton", "IconAlign", Bottom, 5, 479, "bottom, IconDY pixels in") \
    X("BevelButton", "IconAlign", TopLeft, 6, 480, "top left corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", BottomLeft, 7, 481, "bottom left corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", TopRight, 8, 482, "top right corner, IconDX and IconDY pixels in") \
    X("BevelButton", "IconAlign", BottomRight, 9, 483, "bottom right corner, IconDX and IconDY pixels in")

#define CLASSIC_BEVEL_VALUES(X) \
    X("BevelButton", "Bevel", OneRing, 0, 468, "one bevel ring (the default)") \
    X("BevelButton", "Bevel", TwoRings, 1, 469, "two bevel rings") \
    X("BevelButton", "Bevel", ThreeRings, 2, 470, "three bevel rings") \
    X("BevelButton", "Bevel", OneRing3, 3, 241, "becomes 0, one ring, as 5 and 6 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", Toolbar, 4, 240, "the toolbar button of the themed look, which lights up under the pointer; one ring, as 0, in the classic look") \
    X("BevelButton", "Bevel", OneRing5, 5, 242, "becomes 0, one ring, as 3 and 6 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", OneRing6, 6, 243, "becomes 0, one ring, as 3 and 5 do: the button stores 0 when it is drawn") \
    X("BevelButton", "Bevel", OneRingToggle, 7, 244, "becomes 0, one ring, on a toggle button: the button stores 0 and ButtonType 1 when it is drawn")

#define CLASSIC_HAS_MENU_VALUES(X) \
    X("BevelButton", "HasMenu", NoMenu, 0, 494, "no pop-up menu") \
    X("BevelButton", "HasMenu", MenuBelow, 1, 495, "the menu opens below the button; a down arrow marks it") \
    X("BevelButton", "HasMenu", MenuRight, 2, 496, "the menu opens at the right of the button; a right arrow marks it")

#define CLASSIC_BUTTON_TYPE_VALUES(X) \
    X("BevelButton", "ButtonType", Push, 0, 471, "a click never changes Value") \
    X("BevelButton", "ButtonType", Toggle, 1, 472, "each completed click inverts Value") \
    X("BevelButton", "ButtonType", Sticky, 2, 473, "each completed click sets Value to True")

#define CLASSIC_POPUP_FACING_VALUES(X) \
    X("PopupArrow", "Facing", LargeRight, 0, 499, "large, pointing right") \
    X("PopupArrow", "Facing", LargeLeft, 1, 500, "large, pointing left") \
    X("PopupArrow", "Facing", LargeUp, 2, 501, "large, pointing up") \
    X("PopupArrow", "Facing", LargeDown, 3, 502, "large, pointing down") \
    X("PopupArrow", "Facing", SmallRight, 4, 503, "small, pointing right") \
    X("PopupArrow", "Facing", SmallLeft, 5, 504, "small, pointing left") \
    X("PopupArrow", "Facing", SmallUp, 6, 505, "small, pointing up") \
    X("PopupArrow", "Facing", SmallDown, 7, 506, "small, pointing down")

#define CLASSIC_TRIANGLE_FACING_VALUES(X) \
    X("DisclosureTriangle", "Facing", ClosedPointsRight, 0, 497, "closed, the triangle points right") \
    X("DisclosureTriangle", "Facing", ClosedPointsLeft, 1, 498, "closed, the triangle points left; any other value too")

#define CLASSIC_NAMED_VALUE_ENUMERATOR(className, property, name, value, text, meaning) name = value,
#define CLASSIC_NAMED_VALUE_NUMBER(className, property, name, value, text, meaning) value,
#define CLASSIC_NAMED_VALUE_ENTRY(className, property, name, value, text, meaning) "=#" #text,

// True when the values run 0, 1, 2, ...: a row's entry i names the stored value i.
template <int N>
constexpr bool CountsUp(const int32_t (&values)[N]) {
    for (int i = 0; i < N; ++i)
        if (values[i] != i) return false;
    return true;
}

// The names, one scope per property, and the row's enumeration entries. Unlisted values
// act as the lists say.
#define CLASSIC_NAMED_VALUE_SCOPE(Scope, LIST)                                                        \
    struct Scope {                                                                                    \
        enum : int32_t { LIST(CLASSIC_NAMED_VALUE_ENUMERATOR) };                                      \
        static constexpr const char* kEntries[] = {LIST(CLASSIC_NAMED_VALUE_ENTRY)};                  \
        static constexpr int32_t kCount = static_cast<int32_t>(sizeof kEntries / sizeof kEntries[0]); \
    };                                                                                                \
    static_assert(CountsUp({LIST(CLASSIC_NAMED_VALUE_NUMBER)}), #Scope ": values in entry order");

CLASSIC_NAMED_VALUE_SCOPE(CaptionAlign, CLASSIC_CAPTION_ALIGN_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(CaptionPlacement, CLASSIC_CAPTION_PLACEMENT_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(IconAlign, CLASSIC_ICON_ALIGN_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(Bevel, CLASSIC_BEVEL_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(HasMenu, CLASSIC_HAS_MENU_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(ButtonType, CLASSIC_BUTTON_TYPE_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(PopupFacing, CLASSIC_POPUP_FACING_VALUES)
CLASSIC_NAMED_VALUE_SCOPE(TriangleFacing, CLASSIC_TRIANGLE_FACING_VALUES)

#undef CLASSIC_NAMED_VALUE_SCOPE
#undef CLASSIC_NAMED_VALUE_ENUMERATOR
#undef CLASSIC_NAMED_VALUE_NUMBER
#undef CLASSIC_NAMED_VALUE_ENTRY

struct NamedValue {
    const char* className;
    const char* property;
    int32_t value;
    const char* name;      // an identifier: what code calls the value
    const char* meaning;   // what the control does with it
    const char* hostText;  // the row's enumeration entry: "=#" and the number of the host's text
};

#define CLASSIC_NAMED_VALUE_ROW(className, property, name, value, text, meaning) \
    {className, property, value, #name, meaning, "=#" #text},

// Rows of one property stand together in value order, but an index here is not a value: MenuBelow
// has value 1 and index 29, after the 4 + 6 + 10 + 8 rows of the lists before it and NoMenu. A new
// list must be added here as well as given a struct; nothing reports one left out.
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
