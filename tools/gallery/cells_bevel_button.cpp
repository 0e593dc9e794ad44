// Bevel button cells: looks, every bevel, the toolbar look's states, caption alignment,
// accelerators, fonts, every icon alignment, caption placements against the icon and
// the menu indicators.
#include "cell_actions.h"
#include "gallery_cell.h"

namespace gallery {
namespace {

// Every cell passes a size of its own, since 0 would take the class's default, and a group shares
// one size so its pictures differ only by state.
const int kWide = 76, kHigh = 24;         // caption buttons
// The 16 x 16 icon needs clear room around it: 76 - 16 leaves 60 across and 44 - 16 leaves 28
// down, so edge, corner and centre positions can be told apart.
const int kIconWide = 76, kIconHigh = 44;  // icon alignments
const int kPlaceWide = 92, kPlaceHigh = 52;  // caption placed against the icon

void Caption(CellStage& s) { SetText(s, "Caption", "Button"); }
void Icon(CellStage& s) { SetIcon(s, "Icon", 16, 16); }
// Shared start of the icon cells. Both offsets take the same value, 3, so the cells IconAlign
// builds on it differ in the alignment number alone.
void IconOnly(CellStage& s) {
    SetText(s, "Caption", "");
    Icon(s);
    s.control.SetInteger("IconDX", 3);
    s.control.SetInteger("IconDY", 3);
}
void IconAlign(CellStage& s, int align) {
    IconOnly(s);
    s.control.SetInteger("IconAlign", align);
}
// Uses the same caption as the plain cells, so a bevel compares directly with them. The number is
// stored as given; folding 3, 5, 6 and 7 into 0 is left to the control's drawing.
void Bevel(CellStage& s, int bevel) {
    Caption(s);
    s.control.SetInteger("Bevel", bevel);
}
void Toolbar(CellStage& s) { Bevel(s, 4); }
// The two numbers belong to separate scales and are picked as a pair that gives icon and caption
// opposite sides. Placement(s, 3, 3) puts the icon at the right and the caption to its left;
// Placement(s, 4, 4) puts the icon at the top and the caption below it.
void Placement(CellStage& s, int placement, int iconAlign) {
    SetText(s, "Caption", "Text");
    Icon(s);
    s.control.SetInteger("IconAlign", iconAlign);
    s.control.SetInteger("IconDX", 4);
    s.control.SetInteger("IconDY", 4);
    s.control.SetInteger("CaptionPlacement", placement);
    s.control.SetInteger("CaptionDelta", 4);
}
// hasMenu picks the indicator: 1 for a menu below, 2 for one to the right. A row is added so that
// the menu has something in it.
void Menu(CellStage& s, int hasMenu) {
    Caption(s);
    s.control.SetInteger("HasMenu", hasMenu);
    HostString row = s.host.NewString("One");
    s.control.Call<void>("AddRow(text As String)", row);
    // NewString gave this function a reference of its own, so it is released here, once the call
    // has used it. Without this the reference would be left over, and references kept are reported
    // among the cell's problems.
    s.host.Release(row);
}

// InGroup returns the cells with their group set, and they go at the end of the table. A cell's
// place in the full table also names its crop file, so inserting one in the middle shifts the
// names of those after it.
void Append(std::vector<Cell>& cells, const char* group, std::vector<Cell> more) {
    more = InGroup(group, more);
    cells.insert(cells.end(), more.begin(), more.end());
}

}  // namespace

// The setups are lambdas without captures because CellSetup is a plain function pointer, so a
// number such as the bevel is written inside each one and cannot come from a loop variable. The
// index page gives a class one row only while its cells stand together.
std::vector<Cell> BevelButtonCells() {
    const char* B = "BevelButton";
    std::vector<Cell> cells;
    Append(cells, "states", {
        {B, "enabled", kWide, kHigh, Caption, nullptr},
        {B, "disabled", kWide, kHigh, [](CellStage& s) { Caption(s); Disable(s); }, nullptr},
        {B, "pressed", kWide, kHigh, [](CellStage& s) { Caption(s); PressAtCentre(s); }, nullptr},
        {B, "Value on (toggle)", kWide, kHigh,
         [](CellStage& s) {
             Caption(s);
             s.control.SetInteger("ButtonType", 1);
             s.control.SetBoolean("Value", true);
         },
         nullptr},
        {B, "focused", kWide, kHigh, [](CellStage& s) { Caption(s); Focus(s); }, nullptr},
        {B, "disabled, Value on", kWide, kHigh,
         [](CellStage& s) {
             Caption(s);
             s.control.SetBoolean("Value", true);
             Disable(s);
         },
         nullptr},
    });
    // Bevel 0 to 7 come in order, so the numbers drawn as 0 can be compared with 0 itself; the
    // last two cells repeat 1 pressed and 2 disabled.
    Append(cells, "every bevel", {
        {B, "Bevel 0: one ring", kWide, kHigh, [](CellStage& s) { Bevel(s, 0); }, nullptr},
        {B, "Bevel 1: two rings", kWide, kHigh, [](CellStage& s) { Bevel(s, 1); }, nullptr},
        {B, "Bevel 2: three rings", kWide, kHigh, [](CellStage& s) { Bevel(s, 2); }, nullptr},
        {B, "Bevel 3: drawn as 0", kWide, kHigh, [](CellStage& s) { Bevel(s, 3); }, nullptr},
        {B, "Bevel 4: toolbar", kWide, kHigh, [](CellStage& s) { Bevel(s, 4); }, nullptr},
        {B, "Bevel 5: drawn as 0", kWide, kHigh, [](CellStage& s) { Bevel(s, 5); }, nullptr},
        {B, "Bevel 6: drawn as 0", kWide, kHigh, [](CellStage& s) { Bevel(s, 6); }, nullptr},
        {B, "Bevel 7: as 0, toggle", kWide, kHigh, [](CellStage& s) { Bevel(s, 7); }, nullptr},
        {B, "Bevel 1 pressed", kWide, kHigh, [](CellStage& s) { Bevel(s, 1); PressAtCentre(s); }, nullptr},
        {B, "Bevel 2 disabled", kWide, kHigh, [](CellStage& s) { Bevel(s, 2); Disable(s); }, nullptr},
    });
    // The hover point 10, 10 lies inside the 76 x 24 button. With visual styles off these cells
    // look like Bevel 0, so only the themed sheet shows the hover.
    Append(cells, "toolbar look (Bevel 4)", {
        {B, "toolbar hover", kWide, kHigh, [](CellStage& s) { Toolbar(s); HoverAt(s, 10, 10); }, nullptr},
        {B, "toolbar pressed", kWide, kHigh, [](CellStage& s) { Toolbar(s); PressAtCentre(s); }, nullptr},
        {B, "toolbar Value on", kWide, kHigh,
         [](CellStage& s) {
             Toolbar(s);
             s.control.SetBoolean("Value", true);
         },
         nullptr},
        {B, "toolbar hover, Value on", kWide, kHigh,
         [](CellStage& s) {
             Toolbar(s);
             s.control.SetBoolean("Value", true);
             HoverAt(s, 10, 10);
         },
         nullptr},
        {B, "toolbar disabled", kWide, kHigh, [](CellStage& s) { Toolbar(s); Disable(s); }, nullptr},
        {B, "toolbar focused", kWide, kHigh, [](CellStage& s) { Toolbar(s); Focus(s); }, nullptr},
    });
    // The ampersand cells show both readings: in "&File" it marks F as the accelerator, while the
    // pair in "A&&B" stands for one plain ampersand.
    Append(cells, "captions and fonts", {
        {B, "CaptionAlign 0: left", kWide, kHigh,
         [](CellStage& s) {
             Caption(s);
             s.control.SetInteger("CaptionAlign", 0);
             s.control.SetInteger("CaptionDelta", 4);
         },
         nullptr},
        {B, "CaptionAlign 1: right", kWide, kHigh,
         [](CellStage& s) {
             Caption(s);
             s.control.SetInteger("CaptionAlign", 1);
             s.control.SetInteger("CaptionDelta", 4);
         },
         nullptr},
        {B, "CaptionAlign 3: centred", kWide, kHigh,
         [](CellStage& s) {
             Caption(s);
             s.control.SetInteger("CaptionAlign", 3);
         },
         nullptr},
        {B, "accelerator \"&File\"", kWide, kHigh, [](CellStage& s) { SetText(s, "Caption", "&File"); }, nullptr},
        {B, "doubled \"A&&B\"", kWide, kHigh, [](CellStage& s) { SetText(s, "Caption", "A&&B"); }, nullptr},
        {B, "Bold", kWide, kHigh, [](CellStage& s) { Caption(s); s.control.SetBoolean("Bold", true); }, nullptr},
        {B, "Italic", kWide, kHigh, [](CellStage& s) { Caption(s); s.control.SetBoolean("Italic", true); }, nullptr},
        {B, "Underline", kWide, kHigh, [](CellStage& s) { Caption(s); s.control.SetBoolean("Underline", true); },
         nullptr},
        {B, "TextFont Courier", kWide, kHigh, [](CellStage& s) { Caption(s); SetText(s, "TextFont", "Courier"); },
         nullptr},
        {B, "TextFont Times", kWide, kHigh, [](CellStage& s) { Caption(s); SetText(s, "TextFont", "Times"); },
         nullptr},
        {B, "TextSize 16", kWide, kHigh, [](CellStage& s) { Caption(s); s.control.SetInteger("TextSize", 16); },
         nullptr},
    });
    Append(cells, "icon alignment", {
        {B, "IconAlign 0: left", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 0); }, nullptr},
        {B, "IconAlign 1: centred", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 1); }, nullptr},
        {B, "IconAlign 2: left", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 2); }, nullptr},
        {B, "IconAlign 3: right", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 3); }, nullptr},
        {B, "IconAlign 4: top", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 4); }, nullptr},
        {B, "IconAlign 5: bottom", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 5); }, nullptr},
        {B, "IconAlign 6: top left", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 6); }, nullptr},
        {B, "IconAlign 7: bottom left", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 7); }, nullptr},
        {B, "IconAlign 8: top right", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 8); }, nullptr},
        {B, "IconAlign 9: bottom right", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 9); }, nullptr},
        {B, "icon pressed", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 1); PressAtCentre(s); }, nullptr},
        {B, "icon disabled", kIconWide, kIconHigh, [](CellStage& s) { IconAlign(s, 1); Disable(s); }, nullptr},
    });
    Append(cells, "caption placement against the icon", {
        {B, "CaptionPlacement 1: by CaptionAlign", kPlaceWide, kPlaceHigh,
         [](CellStage& s) {
             // Placement 1 leaves the caption to CaptionAlign, so this cell sets that too: the
             // icon at the left by IconAlign 2, the caption at the right by CaptionAlign 1.
             Placement(s, 1, 2);
             s.control.SetInteger("CaptionAlign", 1);
         },
         nullptr},
        {B, "CaptionPlacement 2: right of icon", kPlaceWide, kPlaceHigh, [](CellStage& s) { Placement(s, 2, 2); },
         nullptr},
        {B, "CaptionPlacement 3: left of icon", kPlaceWide, kPlaceHigh, [](CellStage& s) { Placement(s, 3, 3); },
         nullptr},
        {B, "CaptionPlacement 4: below icon", kPlaceWide, kPlaceHigh, [](CellStage& s) { Placement(s, 4, 4); },
         nullptr},
        {B, "CaptionPlacement 5: above icon", kPlaceWide, kPlaceHigh, [](CellStage& s) { Placement(s, 5, 5); },
         nullptr},
    });
    // The toolbar cells store Bevel after Menu instead of calling Toolbar, which would store the
    // caption a second time.
    Append(cells, "menu indicator", {
        {B, "HasMenu 1: menu below", kWide, kHigh, [](CellStage& s) { Menu(s, 1); }, nullptr},
        {B, "HasMenu 2: menu right", kWide, kHigh, [](CellStage& s) { Menu(s, 2); }, nullptr},
        {B, "HasMenu 1 disabled", kWide, kHigh, [](CellStage& s) { Menu(s, 1); Disable(s); }, nullptr},
        {B, "HasMenu 1, toolbar", kWide, kHigh, [](CellStage& s) { Menu(s, 1); s.control.SetInteger("Bevel", 4); },
         nullptr},
        {B, "HasMenu 2, toolbar", kWide, kHigh, [](CellStage& s) { Menu(s, 2); s.control.SetInteger("Bevel", 4); },
         nullptr},
    });
    return cells;
}

}  // namespace gallery
