// What every property, event and method of each control class does, for the host's users:
// unit and range, what 0 and values out of range do, how it works with the others, when an
// event fires and what its answer means. One table per class, each row naming its member
// as the class's definition rows do (events and methods by their name alone); the
// reference and the workbench show them. Like class_notes.h it depends on nothing of the
// plugin, and the plugin does not include it.
#pragma once

#include <stddef.h>
#include <string.h>

namespace member_notes {

enum class Kind { Property, Event, Method };

struct MemberNote {
    Kind kind;
    const char* name;
    const char* text;
};

// ---- BevelButton -----------------------------------------------------------------------

constexpr MemberNote kBevelButton[] = {
    {Kind::Property, "Caption",
     "The text on the button. An ampersand before a letter underlines that letter, and Alt with the letter then "
     "presses the button; two ampersands show one. A caption naming one of the host's constants shows the "
     "constant's text. A new button has the host's default caption."},
    {Kind::Property, "CaptionAlign",
     "Where the caption sits across the face. For the flush values CaptionDelta is the inset from the edge. It is "
     "not used while an icon is set and CaptionPlacement is 2 or 3, which place the caption beside the icon."},
    {Kind::Property, "CaptionPlacement",
     "Where the caption sits against the icon, only while Icon is set: beside it (2, 3: CaptionDelta pixels from "
     "it, whatever CaptionAlign says) or above or below it (4, 5: CaptionAlign still sets the horizontal place). "
     "Without an icon every value acts as 1."},
    {Kind::Property, "CaptionDelta",
     "In pixels: the caption's inset from the left or right edge for CaptionAlign 0, 1 and 2, or its gap from the "
     "icon for CaptionPlacement 2 and 3; otherwise unused. 0 by default; a negative value moves the caption "
     "outwards, and the face clips it."},
    {Kind::Property, "Icon",
     "A picture drawn on the face at its own size, placed by IconAlign, IconDX and IconDY and clipped to the face; "
     "it moves one pixel right and down while the button is held down. Nil (the default): no icon."},
    {Kind::Property, "IconAlign",
     "Where the icon sits on the face; IconDX and IconDY are its insets from the edges it is aligned to. No effect "
     "without an icon."},
    {Kind::Property, "IconDX",
     "In pixels: the icon's inset from the left or right edge for the IconAlign values that align it to a side "
     "(0, 2, 3 and 6 to 9); unused while it is centred across. 0 by default; a negative value moves it outwards."},
    {Kind::Property, "IconDY",
     "In pixels: the icon's inset from the top or bottom edge for IconAlign 4 to 9; unused while it is centred "
     "from top to bottom. 0 by default; a negative value moves it outwards."},
    {Kind::Property, "Bevel",
     "The frame of the face: one, two or three bevel rings, or (4) the toolbar look. 3, 5, 6 and 7 are folded "
     "when the button is drawn, so that they read back as 0, and 7 also sets ButtonType to 1. A value above 7 "
     "draws one ring more than its number, as many as fit in the button; a negative value none. Only Bevel 4 in the themed look lights up "
     "under the pointer."},
    {Kind::Property, "HasMenu",
     "Whether a press opens a pop-up menu of the rows added with AddRow, InsertRow and AddSeparator, and where. A "
     "value outside 0 to 2 opens it at the right, as 2, without an arrow. With a menu a press changes no Value "
     "and fires no MouseUp; choosing a row sets MenuValue and fires Action, closing the menu fires nothing."},
    {Kind::Property, "Value",
     "The button's on state, drawn sunken with a darker face. A completed click changes it as ButtonType says; "
     "code may set it at any time, which redraws the button and fires no event."},
    {Kind::Property, "MenuValue",
     "The menu row that carries the check mark, numbered from 0 with separators counted (so a new button checks "
     "row 0). Choosing a row sets it before Action fires. It keeps 16 bits: 40000 reads back as -25536. The row "
     "methods never change it, so after InsertRow or RemoveRow it may name another row, or none."},
    {Kind::Property, "ButtonType",
     "What a completed click does to Value. A value outside 0 to 2 acts as 0. Bevel 7 sets it to 1 when the "
     "button is drawn."},
    {Kind::Property, "AcceptFocus",
     "True: the button takes keyboard focus (by Tab or a click), shows a focus ring, fires GotFocus and LostFocus, "
     "and Space or Return clicks it at its centre with a short pressed look. False (the default): it never takes "
     "focus and ignores the keys."},
    {Kind::Property, "TextFont",
     "The caption's font by name, letter case aside. System, SmallSystem, Application and Geneva draw in MS Sans "
     "Serif, Courier in Courier New, Times in Times New Roman, Helvetica in Arial and Osaka in MS UI Gothic; any "
     "other name is used as the Windows font's name. A new button, and one dropped from the palette, takes the "
     "host's default font."},
    {Kind::Property, "TextSize",
     "The caption's character height in pixels; 0 is the built-in size of 12 pixels. A negative value asks for a "
     "character cell of that many pixels instead. A new button, and one dropped from the palette, takes the "
     "host's default size."},
    {Kind::Property, "Bold", "True draws the caption bold. False by default."},
    {Kind::Property, "Italic", "True draws the caption in italics. False by default."},
    {Kind::Property, "Underline", "True underlines the whole caption. False by default."},
    {Kind::Event, "MouseUp",
     "Fires at the release of a press whose MouseDown handler answered True, with the point relative to the "
     "button's top-left corner, inside the button or not. Its answer is not used. It does not fire for a press "
     "the button handles itself, nor on a button with a menu."},
    {Kind::Event, "MouseDown",
     "Fires when the mouse goes down on an enabled button, with the point relative to its top-left corner. "
     "Answer True to take the press over: the button then shows no press, leaves Value alone, opens no menu and "
     "fires no Action, and the release fires MouseUp. Answer False, or have no handler, for the button's own "
     "click. It does not fire for the caption's Alt accelerator."},
    {Kind::Event, "Action",
     "Fires when the button is clicked: a press released inside it (its right and bottom edges count as inside), "
     "Space or Return while it has focus, the caption's Alt accelerator, or a row chosen from its menu. Value "
     "and MenuValue already hold their new values, and every registered action receiver has been told."},
    {Kind::Event, "GotFocus", "Fires when the button takes keyboard focus; only with AcceptFocus True."},
    {Kind::Event, "LostFocus", "Fires when the button gives keyboard focus up; only with AcceptFocus True."},
    {Kind::Method, "DeleteAllRows", "Removes every menu row. MenuValue keeps its number."},
    {Kind::Method, "AddRow", "Adds a text row at the end of the menu; it gets the next row number."},
    {Kind::Method, "AddSeparator",
     "Adds a separator line at the end of the menu; it takes a row number as a text row does."},
    {Kind::Method, "RemoveRow",
     "Removes the row with that number (from 0, separators counted); the rows after it move up by one. A number "
     "that names no row (negative, or the number of rows or more) changes nothing and raises nothing."},
    {Kind::Method, "InsertRow",
     "Inserts a text row so that it gets that number (from 0, separators counted), the rows from there on moving "
     "down by one; 0 or less puts it first, the number of rows or more puts it last. Raises nothing."},
    {Kind::Method, "List",
     "The text of the row with that number (from 0, separators counted), read or assigned: BevelButton1.List(2) = "
     "\"Paste\". A separator reads as Nil, and assigning it a text keeps it a separator. A number that names no "
     "row (negative, or the number of rows or more) raises OutOfBoundsException."},
    {Kind::Method, "addActionNotificationReceiver",
     "Registers an object that implements actionNotificationReceiver: its PerformAction runs at every Action of "
     "the button, just before the event, the latest registered first. An object registered twice is told twice."},
    {Kind::Method, "removeActionNotificationReceiver",
     "Takes one registration of the object back, the latest; an object that is not registered changes nothing."},
};

// ---- LittleArrows and UpDownArrows ------------------------------------------------------

#define CLASSIC_ARROW_EVENT_NOTES(keysFire)                                                                         \
    {Kind::Event, "Up",                                                                                          \
     "Fires when the upper arrow is pressed (the dividing line counts as upper) and again while it is held: "     \
     "from about 400 ms after the press, at most once for each mouse drag the host sends and never twice within " \
     "16 ms, counted across all arrow controls. Moving off the arrow pauses the repeat, moving back resumes it; " \
     "the release fires nothing." keysFire},                                                                     \
    {Kind::Event, "Down",                                                                                        \
     "Fires when the lower arrow is pressed and again while it is held, as Up does for the upper arrow." keysFire}

constexpr MemberNote kLittleArrows[] = {
    CLASSIC_ARROW_EVENT_NOTES(" A disabled control fires nothing."),
    {Kind::Event, "GainedFocus", "Never fires: LittleArrows takes no keyboard focus (UpDownArrows does)."},
    {Kind::Event, "LostFocus", "Never fires: LittleArrows takes no keyboard focus (UpDownArrows does)."},
};

constexpr MemberNote kUpDownArrows[] = {
    {Kind::Property, "AcceptFocus",
     "True: the arrows take keyboard focus (a focus ring), fire GainedFocus and LostFocus, and the up and down "
     "arrow keys fire Up or Down once each with a short pressed look; every other key is left to the window. "
     "False (the default): no focus and no keys, as LittleArrows."},
    CLASSIC_ARROW_EVENT_NOTES(" With focus, the up or down arrow key fires it once. A disabled control fires "
                              "nothing on a click."),
    {Kind::Event, "GainedFocus", "Fires when the arrows take keyboard focus; only with AcceptFocus True."},
    {Kind::Event, "LostFocus", "Fires when the arrows give keyboard focus up; only with AcceptFocus True."},
};

#undef CLASSIC_ARROW_EVENT_NOTES

// ---- Placard, PopupArrow, ImageWell: the mouse handed on -------------------------------

#define CLASSIC_MOUSE_EVENT_NOTES(what, whenDisabled)                                                               \
    {Kind::Event, "MouseDown",                                                                                   \
     "Fires when the mouse goes down on the " what ", with the point relative to its top-left corner" whenDisabled \
     ". Answer True to get MouseDrag and MouseUp for this press; with False, or without a handler, neither "      \
     "follows."},                                                                                                \
    {Kind::Event, "MouseDrag",                                                                                   \
     "Fires as the mouse moves with the button held, after a MouseDown that answered True; the point is "         \
     "relative to the " what "'s top-left corner and may lie outside it."},                                     \
    {Kind::Event, "MouseUp",                                                                                     \
     "Fires when the mouse button is released, after a MouseDown that answered True; the point is relative to " \
     "the " what "'s top-left corner and may lie outside it."}

constexpr MemberNote kPlacard[] = {
    {Kind::Property, "Value",
     "True draws the panel in a darker shade; False (the default) in the face colour. A click never changes it; "
     "setting it redraws the panel."},
    CLASSIC_MOUSE_EVENT_NOTES("panel", ", enabled or not; the panel itself does not change"),
};

constexpr MemberNote kPopupArrow[] = {
    {Kind::Property, "Facing",
     "The triangle's direction and size. It hangs from the control's top-left corner at its own size (the large "
     "ones within 9 by 9 pixels, the small ones within 5 by 5); a larger control neither moves nor grows it. A value outside 0 to "
     "7 draws nothing."},
    CLASSIC_MOUSE_EVENT_NOTES("arrow", ", enabled or not"),
};

constexpr MemberNote kImageWell[] = {
    {Kind::Property, "Image",
     "The picture shown, at its own size, centred in the white interior; one larger than the interior starts at "
     "its top-left corner and is cut at its right and bottom edges. Nil (the default): the well is empty."},
    CLASSIC_MOUSE_EVENT_NOTES("well", "; a disabled well fires nothing and takes no press"),
};

#undef CLASSIC_MOUSE_EVENT_NOTES

// ---- DisclosureTriangle ------------------------------------------------------------------

constexpr MemberNote kDisclosureTriangle[] = {
    {Kind::Property, "Value",
     "True: open, the triangle points down; False (the default): closed. A completed click, or Space or Return "
     "with focus, toggles it. Setting it from code fires Action, even when the value stays the same."},
    {Kind::Property, "Facing",
     "Which way the closed triangle points; open, it always points down. A value other than 0 points left, as "
     "1. No effect in the themed look, which draws its own expand and collapse buttons."},
    {Kind::Property, "AcceptFocus",
     "True: the triangle takes keyboard focus (a focus ring), fires GotFocus and LostFocus, and Space or Return "
     "toggles it with a short pressed look. False (the default): no focus and no keys."},
    {Kind::Event, "Action",
     "Fires after Value has toggled: at a press and release inside the triangle (the pointer may leave and come "
     "back in between), at Space or Return with focus, and whenever code sets Value. A disabled triangle does "
     "not toggle."},
    {Kind::Event, "GotFocus", "Fires when the triangle takes keyboard focus; only with AcceptFocus True."},
    {Kind::Event, "LostFocus", "Fires when the triangle gives keyboard focus up; only with AcceptFocus True."},
};

// ---- Every class ---------------------------------------------------------------------------

struct ClassMembers {
    const char* className;
    const MemberNote* notes;  // null for a class without properties, events and methods
    size_t count;
};

#define CLASSIC_MEMBERS(className, table) {className, table, sizeof table / sizeof table[0]}

constexpr ClassMembers kClassMembers[] = {
    CLASSIC_MEMBERS("BevelButton", kBevelButton),
    {"ChasingArrows", nullptr, 0},
    {"ProgressWheel", nullptr, 0},
    CLASSIC_MEMBERS("LittleArrows", kLittleArrows),
    CLASSIC_MEMBERS("UpDownArrows", kUpDownArrows),
    CLASSIC_MEMBERS("Placard", kPlacard),
    {"Separator", nullptr, 0},
    CLASSIC_MEMBERS("PopupArrow", kPopupArrow),
    CLASSIC_MEMBERS("DisclosureTriangle", kDisclosureTriangle),
    CLASSIC_MEMBERS("ImageWell", kImageWell),
};

#undef CLASSIC_MEMBERS

// The note on one member of a class (an event or a method by its name alone), or null.
inline const char* NoteOf(const char* className, Kind kind, const char* name) {
    for (const ClassMembers& c : kClassMembers) {
        if (strcmp(c.className, className) != 0) continue;
        for (size_t i = 0; i < c.count; ++i)
            if (c.notes[i].kind == kind && strcmp(c.notes[i].name, name) == 0) return c.notes[i].text;
    }
    return nullptr;
}

}  // namespace member_notes
