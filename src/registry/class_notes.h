// What each control class is for and how it answers the mouse and the keys, in a few
// sentences for the host's users, and an example in the host's language: the reference
// and the README take them from here (member_notes.h says what each member does).
// Beside named_values.h, which names the values of the enumerated properties; like it,
// it depends on nothing of the plugin.
#pragma once

namespace class_notes {

// Ties one control class to the text that documents it, as four pointers of the same type. Rows
// fill them by position, so the order of the fields is part of the contract: two texts swapped in
// a row still compile and simply appear under the wrong heading. The pointers refer to string
// literals, which live as long as the library, so a reader neither copies nor frees them. The
// texts are plain data: times and row numbers quoted in them are not computed from the controls'
// code, and a change of behaviour there has to be carried over by hand.
struct ClassNote {
    // The class's spelling in CLASSIC_CONTROL_CLASSES (registry/control_definitions.h), letter for
    // letter, and the name the example builds its instance from: BevelButton gives BevelButton1.
    // It is an ordinary string, so the compiler does not connect it with that list; renaming a
    // class means changing it here, in the list and throughout the example's text.
    const char* className;
    // Holds no line break in any row and ends with a full stop, so it can stand alone as a
    // summary. Two rows lean on another class instead of describing the control afresh:
    // ProgressWheel refers to ChasingArrows and UpDownArrows to LittleArrows. Renaming or
    // redefining either of those classes therefore touches the dependent row too.
    const char* purpose;    // one line: what the class is for
    // One paragraph without line breaks, though the rows spell it as several adjacent literals.
    // The compiler joins these with nothing in between, so each piece but the last ends with a
    // space: "updates " followed by "Value by" reads "updates Value by", and without that space
    // the words would run together. Figures follow from one another where two are given: the 400
    // ms before LittleArrows repeats is 25 ticks of 16 ms, so both change together. Text that says
    // a class behaves as another one does relies on that other row staying accurate.
    const char* behaviour;  // a paragraph: mouse, keys, focus, timing
    // Lines of the host's language: the control placed on a window as <class>1, properties
    // set, event handlers, methods called; a line starting with ' is a comment.
    const char* example;
};

// One row per control class, in the order of CLASSIC_CONTROL_CLASSES; the array takes its length
// from the rows. Commas alone separate the fields: drop the one between two texts and the literals
// merge, the later texts move up a field and example is left null. In an example each line ends
// with \n except the last, and a lone \n makes a blank line. Row numbers in the BevelButton
// example count from 0, separators included: Cut, Copy, Paste, separator, Select are 0 to 4, and
// inserting Undo at 0 moves them to 1 to 5, so List(5) renames Select and MenuValue 1 is Cut.
constexpr ClassNote kClassNotes[] = {
    {"BevelButton", "A push, toggle or sticky button with a bevel, a caption, an icon and an optional pop-up menu.",
     "A press draws the button sunken; dragging off and back on follows the pointer, and releasing inside updates "
     "Value by ButtonType (push: unchanged, toggle: inverted, sticky: set) and then fires Action, after every "
     "registered action receiver has been told. A MouseDown handler that answers True takes the press over: the "
     "button shows no press and the release goes to MouseUp. With HasMenu 1 or 2 a press opens the pop-up menu of "
     "the rows added with AddRow and AddSeparator; choosing a row sets MenuValue and fires Action. With AcceptFocus "
     "True the button takes keyboard focus (GotFocus, LostFocus, a focus ring), and Space or Return clicks it at its "
     "centre with a 10 ms pressed look. An ampersand in the caption underlines the next letter, and Alt with that "
     "letter presses the button. With visual styles on, Bevel 4 draws the themed toolbar button, which lights up "
     "under the pointer.",
     "' A BevelButton placed on the window is BevelButton1. In the window's Open event:\n"
     "BevelButton1.Caption = \"&Edit\"\n"
     "BevelButton1.Bevel = 1\n"
     "BevelButton1.HasMenu = 1\n"
     "BevelButton1.AddRow(\"Cut\")\n"
     "BevelButton1.AddRow(\"Copy\")\n"
     "BevelButton1.AddRow(\"Paste\")\n"
     "BevelButton1.AddSeparator\n"
     "BevelButton1.AddRow(\"Select\")\n"
     "' Undo becomes row 0; the separator is row 4, and Select row 5.\n"
     "BevelButton1.InsertRow(0, \"Undo\")\n"
     "BevelButton1.List(5) = \"Select All\"\n"
     "BevelButton1.MenuValue = 1\n"
     "\n"
     "' The button's Action event: a row was chosen.\n"
     "Sub Action()\n"
     "  Dim chosen As String = BevelButton1.List(BevelButton1.MenuValue)\n"
     "End Sub\n"
     "\n"
     "' The button's MouseDown event: False leaves the press to the button.\n"
     "Function MouseDown(X As Integer, Y As Integer) As Boolean\n"
     "  Return False\n"
     "End Function"},
    {"ChasingArrows", "An animated busy indicator: eight grey dots in a 16 x 16 square whose darkest dot goes round.",
     "It steps one dot clockwise in idle time, at most once every second tick of the host's Ticks clock, and "
     "only while the control and its tab panel are showing. It has no properties or events and ignores the mouse and the keys.",
     "' A ChasingArrows placed on the window is ChasingArrows1. It has no properties, events\n"
     "' or methods: it turns while it is visible, and stops while it is hidden."},
    {"ProgressWheel", "The same animated indicator as ChasingArrows, under a second class name.",
     "It behaves exactly as ChasingArrows: a step at most every second host tick in idle time while showing, no "
     "properties, no events, no reaction to the mouse or the keys.",
     "' A ProgressWheel placed on the window is ProgressWheel1. It has no properties, events\n"
     "' or methods: it turns while it is visible, and stops while it is hidden."},
    {"LittleArrows", "A pair of stacked arrow buttons that fire Up and Down, with auto-repeat while held.",
     "Pressing an arrow fires its event at once and draws it pressed; holding it repeats the event from about "
     "400 ms after the press (25 ticks of 16 ms), at most once per mouse drag the host delivers and never twice "
     "within 16 ms, counted across all arrow controls together. Moving off the arrow stops the repeat and moving "
     "back resumes it. LittleArrows never takes keyboard focus.",
     "' LittleArrows placed beside a field is LittleArrows1; Count is the window's Integer.\n"
     "' Its Up event, also fired again and again while the arrow is held:\n"
     "Sub Up()\n"
     "  Count = Count + 1\n"
     "End Sub\n"
     "\n"
     "' Its Down event:\n"
     "Sub Down()\n"
     "  Count = Count - 1\n"
     "End Sub"},
    {"UpDownArrows", "The arrow pair of LittleArrows that can also take keyboard focus.",
     "The mouse works as for LittleArrows, auto-repeat included. With AcceptFocus True it takes keyboard focus "
     "(GainedFocus, LostFocus), and the up and down arrow keys fire Up or Down once each with a 10 ms pressed "
     "flash; every other key is left to the host.",
     "' UpDownArrows placed beside a field is UpDownArrows1; Count is the window's Integer.\n"
     "' In the window's Open event, so that Tab reaches it and the arrow keys step it:\n"
     "UpDownArrows1.AcceptFocus = True\n"
     "\n"
     "' Its Up event, from a click, a held arrow or the up arrow key:\n"
     "Sub Up()\n"
     "  Count = Count + 1\n"
     "End Sub\n"
     "\n"
     "' Its GainedFocus event:\n"
     "Sub GainedFocus()\n"
     "  Count = 0\n"
     "End Sub"},
    {"Placard", "A raised panel with a black outline, to frame other controls or show a status.",
     "Value True draws the panel in a darker shade. Mouse down, drag and up reach MouseDown, MouseDrag and MouseUp "
     "with coordinates relative to the panel; the panel itself does not change on a click. It looks the same with "
     "visual styles on or off.",
     "' A Placard placed on the window is Placard1. In the window's Open event:\n"
     "Placard1.Value = True\n"
     "\n"
     "' Its MouseDown event: True asks for MouseDrag and MouseUp of this press.\n"
     "Function MouseDown(X As Integer, Y As Integer) As Boolean\n"
     "  Return True\n"
     "End Function\n"
     "\n"
     "' Its MouseUp event: each completed press switches the shade.\n"
     "Sub MouseUp(X As Integer, Y As Integer)\n"
     "  Placard1.Value = Not Placard1.Value\n"
     "End Sub"},
    {"Separator", "An etched line that divides a window into parts.",
     "The line runs across the middle of the control, horizontal when the control is wider than tall and vertical "
     "otherwise. It has no properties or events and ignores the mouse and the keys.",
     "' A Separator placed on the window is Separator1. It has no properties, events or\n"
     "' methods: make it wider than tall for a horizontal line, taller than wide for a vertical one."},
    {"PopupArrow", "A small solid triangle pointing right, left, up or down, large or small.",
     "Facing picks the direction and size. The arrow is black when enabled and light grey when disabled, with "
     "visual styles on or off. Mouse down, drag and up reach MouseDown, MouseDrag and MouseUp with coordinates "
     "relative to the control; the arrow itself does not change on a click.",
     "' A PopupArrow placed on the window is PopupArrow1. In the window's Open event:\n"
     "PopupArrow1.Facing = 3\n"
     "\n"
     "' Its MouseDown event: True asks for MouseUp of this press.\n"
     "Function MouseDown(X As Integer, Y As Integer) As Boolean\n"
     "  Return True\n"
     "End Function\n"
     "\n"
     "' Its MouseUp event: point the other way.\n"
     "Sub MouseUp(X As Integer, Y As Integer)\n"
     "  PopupArrow1.Facing = 2\n"
     "End Sub"},
    {"DisclosureTriangle", "A triangle that shows whether a section of a window is open (down) or closed.",
     "A completed click inside toggles Value and fires Action; the triangle shows pressed while the mouse is held "
     "on it. Setting Value from code fires Action too, whether or not the value changed. With AcceptFocus True "
     "it takes keyboard focus (GotFocus, LostFocus), and Space or Return toggles it "
     "with a 10 ms pressed look. With visual styles on it draws the themed expand and collapse buttons, which light "
     "up under the pointer; Facing then has no effect.",
     "' A DisclosureTriangle placed above a group of controls is DisclosureTriangle1.\n"
     "' In the window's Open event:\n"
     "DisclosureTriangle1.AcceptFocus = True\n"
     "DisclosureTriangle1.Value = True\n"
     "\n"
     "' Its Action event, after each toggle: show the group while it is open.\n"
     "Sub Action()\n"
     "  Dim isOpen As Boolean = DisclosureTriangle1.Value\n"
     "End Sub"},
    {"ImageWell", "A sunken well that shows one picture, centred.",
     "Image sets the picture; without one the well is empty. Mouse down, drag and up reach MouseDown, MouseDrag and "
     "MouseUp with coordinates relative to the control. It looks the same with visual styles on or off.",
     "' An ImageWell placed on the window is ImageWell1; Logo is a picture of the project.\n"
     "' In the window's Open event:\n"
     "ImageWell1.Image = Logo\n"
     "\n"
     "' Its MouseDown event: True asks for MouseDrag and MouseUp of this press.\n"
     "Function MouseDown(X As Integer, Y As Integer) As Boolean\n"
     "  Return True\n"
     "End Function\n"
     "\n"
     "' Its MouseDrag event: the pointer as it moves.\n"
     "Sub MouseDrag(X As Integer, Y As Integer)\n"
     "End Sub"},
};

}  // namespace class_notes
