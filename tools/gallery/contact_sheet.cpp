/*
 * Lays a table of cells out on one tall sheet in two passes. Sections first splits the table into
 * runs of one class and group and finds the largest control of each; RenderSheet adds up the
 * section heights to size the surface, then draws headings and cells from the same Section
 * geometry, so measuring and drawing must agree. DrawCell renders a cell on its own canvas, copies
 * it, magnifies it beside the copy and adds the findings to the SheetReport. The sections point
 * into the caller's table, which must stay unchanged until the sheet is done.
 */
#include "contact_sheet.h"

#include <windows.h>

#include <algorithm>

#include "cell_renderer.h"
#include "support/gdi_guards.h"
#include "tools/common/wide_text.h"

namespace gallery {
namespace {

using tools::Wide;

const int kMargin = 12;
const int kContentWidth = 1240;
const int kTitleHeight = 44;
const int kHeadingHeight = 26;
const int kGap = 8;
// DrawCell splits this: 2 pixels of gap, 14 for the class name, 26 for the wrapped state text and
// 2 left below.
const int kLabelHeight = 44;
const int kPadding = 8;        // around the control on its actual-size canvas
// Kept smaller than kPadding, so the magnified margin still lies on the canvas around the control.
const int kZoomMargin = 2;     // pixels around the control in the magnified view
const int kMinCellWidth = 146;
const int kSectionGap = 10;

const COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kRule = RGB(0xC8, 0xC8, 0xC8);
const COLORREF kInk = RGB(0x20, 0x20, 0x20);
const COLORREF kMuted = RGB(0x80, 0x80, 0x80);
const COLORREF kAlarm = RGB(0xD0, 0x10, 0x10);

gdi::Font LabelFont(int height, bool bold) {
    // A negative height asks for the character height without internal leading; a positive one
    // would give smaller letters.
    return gdi::Font(CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                 ANTIALIASED_QUALITY, 0, L"Tahoma"));
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    gdi::Brush brush = gdi::SolidBrush(colour);
    FillRect(dc, &r, brush.Get());
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
    gdi::Brush brush = gdi::SolidBrush(colour);
    FrameRect(dc, &r, brush.Get());
}

void Text(HDC dc, const std::string& utf8, RECT r, const gdi::Font& font, COLORREF colour, UINT format) {
    gdi::Selection selection(dc, font.Get());
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = Wide(utf8);
    // DT_NOPREFIX keeps ampersands as they are, so a label such as accelerator "&File" shows its
    // ampersand instead of an underlined letter.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
}

// The cells of one class (and group), sharing one geometry: an actual-size canvas and,
// beside it, the control magnified so that its pixels can be told apart.
struct Section {
    std::string className;
    std::string group;
    // False when the section before it has the same class; the heading is then the indented group
    // name without the class.
    bool firstOfClass = true;
    std::vector<const Cell*> cells;
    int largestWidth = 0;
    int largestHeight = 0;

    // The longer side decides, so small controls are enlarged more: 18 x 8 gives 4, 76 x 24 gives
    // 2.
    int Zoom() const {
        const int side = std::max(largestWidth, largestHeight);
        return side <= 24 ? 4 : side <= 48 ? 3 : 2;
    }
    int CanvasWidth() const { return largestWidth + 2 * kPadding; }
    int ZoomWidth() const { return (largestWidth + 2 * kZoomMargin) * Zoom(); }
    // The higher of the two views. For a 76 x 24 control that is 24 + 16 = 40 for the canvas
    // against (24 + 4) * 2 + 16 = 72 for the magnified copy, so 72.
    int BodyHeight() const {
        return std::max(largestHeight + 2 * kPadding, (largestHeight + 2 * kZoomMargin) * Zoom() + 2 * kPadding);
    }
    int CellWidth() const { return std::max(kMinCellWidth, CanvasWidth() + ZoomWidth() + kPadding); }
    // The last column needs no gap after it, hence the gap added to the content width. A 76 x 24
    // control makes a cell of 92 + 160 + 8 = 260 pixels, and 1248 / 268 gives 4 columns. At least
    // 1 keeps Rows from dividing by zero when a cell is wider than the sheet.
    int Columns() const { return std::max(1, (kContentWidth + kGap) / (CellWidth() + kGap)); }
    // Rounds up: 6 cells in 4 columns take (6 + 3) / 4 = 2 rows.
    int Rows() const { return static_cast<int>((cells.size() + Columns() - 1) / Columns()); }
    int RowHeight() const { return BodyHeight() + kLabelHeight + kGap; }
    int Height() const { return kHeadingHeight + Rows() * RowHeight() + kSectionGap; }
    std::string Heading() const {
        std::string heading = group.empty() ? className : (firstOfClass ? className + ": " : std::string("    ")) + group;
        return heading + "      (magnified " + std::to_string(Zoom()) + "\xC3\x97 on the right)";
    }
};

// Compares a cell with the last section only, so a class or group that comes back later in the
// table opens a second section instead of joining its first.
std::vector<Section> Sections(const std::vector<Cell>& cells) {
    std::vector<Section> sections;
    for (const Cell& cell : cells) {
        // A null group becomes an empty string, since a std::string must not be built from a null
        // pointer.
        const std::string group = cell.group ? cell.group : "";
        if (sections.empty() || sections.back().className != cell.className || sections.back().group != group) {
            Section next;
            next.className = cell.className;
            next.group = group;
            // Worked out before push_back, while back() is still the previous section.
            next.firstOfClass = sections.empty() || sections.back().className != cell.className;
            sections.push_back(next);
        }
        Section& section = sections.back();
        section.cells.push_back(&cell);
        const CellSize size = ControlSize(cell);
        section.largestWidth = std::max(section.largestWidth, size.width);
        section.largestHeight = std::max(section.largestHeight, size.height);
    }
    return sections;
}

// Counts the cell and files its findings. A class that does not draw is listed once however many
// cells it has, while each problem is kept with its class and state.
void NoteReport(const Cell& cell, const RenderedCell& rendered, SheetReport& report) {
    ++report.cells;
    if (rendered.drawn) ++report.drawn;
    else if (std::find(report.notDrawn.begin(), report.notDrawn.end(), cell.className) == report.notDrawn.end())
        report.notDrawn.push_back(cell.className);
    for (const std::string& p : rendered.problems)
        report.problems.push_back(std::string(cell.className) + ", " + cell.state + ": " + p);
}

// Copies the control and a margin around it, each pixel as a zoom x zoom square.
void Magnify(harness::Surface& sheet, const harness::Surface& canvas, const RECT& bounds, int zoom, int x, int y) {
    for (int sy = bounds.top - kZoomMargin; sy < bounds.bottom + kZoomMargin; ++sy) {
        for (int sx = bounds.left - kZoomMargin; sx < bounds.right + kZoomMargin; ++sx) {
            const COLORREF c = canvas.Pixel(sx, sy);
            // CLR_INVALID is no colour; skipping it leaves the face colour that DrawCell filled in
            // beneath.
            if (c == CLR_INVALID) continue;
            const int dx = x + (sx - bounds.left + kZoomMargin) * zoom, dy = y + (sy - bounds.top + kZoomMargin) * zoom;
            for (int j = 0; j < zoom; ++j)
                for (int i = 0; i < zoom; ++i) sheet.SetPixelValue(dx + i, dy + j, c);
        }
    }
}

void DrawCell(HDC dc, harness::Surface& sheet, const Section& section, const Cell& cell, int x, int y,
              SheetReport& report) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int canvasWidth = section.CanvasWidth(), bodyHeight = section.BodyHeight();
    // The canvas has the section's size, not the cell's, so controls of different sizes line up
    // across a row. It gets the same face colour as the body and so shows no edge once copied.
    RenderedCell rendered = RenderCell(cell, canvasWidth, bodyHeight, face);
    NoteReport(cell, rendered, report);

    const RECT body = {x, y, x + section.CellWidth(), y + bodyHeight};
    report.cellBodies.push_back(body);
    Fill(dc, body, face);
    sheet.CopyFrom(*rendered.canvas, 0, 0, canvasWidth, bodyHeight, x, y);
    const RECT& b = rendered.bounds;
    const int zoom = section.Zoom();
    const int zoomWidth = (b.right - b.left + 2 * kZoomMargin) * zoom;
    const int zoomHeight = (b.bottom - b.top + 2 * kZoomMargin) * zoom;
    // Centres the magnified copy in what is left beside the canvas, keeping kPadding free at the
    // right. The width used is this control's own, so one smaller than the section's largest is
    // still centred.
    const int zoomX = x + canvasWidth + (body.right - x - canvasWidth - kPadding - zoomWidth) / 2;
    const int zoomY = y + (bodyHeight - zoomHeight) / 2;
    Magnify(sheet, *rendered.canvas, b, zoom, zoomX, zoomY);
    // FrameRect draws inside its rectangle, so the frame is made 1 pixel larger on each side and
    // covers none of the magnified pixels.
    RECT zoomFrame = {zoomX - 1, zoomY - 1, zoomX + zoomWidth + 1, zoomY + zoomHeight + 1};
    Frame(dc, zoomFrame, kRule);
    if (!rendered.drawn) {
        RECT inner = body;
        InflateRect(&inner, -1, -1);
        gdi::Brush hatch(CreateHatchBrush(HS_BDIAGONAL, kRule));
        SetBkColor(dc, face);
        FillRect(dc, &inner, hatch.Get());
    }
    // Drawn after the canvas copy and the hatch, so neither can cover it. A cell with problems
    // gets a second frame 1 pixel further in, which makes the alarm border 2 pixels thick.
    Frame(dc, body, rendered.problems.empty() ? kRule : kAlarm);
    if (!rendered.problems.empty()) {
        RECT inner = body;
        InflateRect(&inner, -1, -1);
        Frame(dc, inner, kAlarm);
    }

    // Created on the first call and shared by the cells that follow.
    static const gdi::Font classFont = LabelFont(11, true);
    static const gdi::Font stateFont = LabelFont(11, false);
    RECT line = {x + 3, body.bottom + 2, body.right - 3, body.bottom + 16};
    Text(dc, cell.className, line, classFont, kInk, DT_SINGLELINE | DT_END_ELLIPSIS);
    RECT state = {x + 3, line.bottom, body.right - 3, body.bottom + kLabelHeight - 2};
    std::string stateText = cell.state;
    COLORREF colour = kInk;
    // Not drawn goes before misuse in the label, so a cell with both is muted here and shows its
    // problems by the frame alone.
    if (!rendered.drawn) {
        stateText += " (not drawn yet)";
        colour = kMuted;
    } else if (!rendered.problems.empty()) {
        stateText += " (misuse: see the log)";
        colour = kAlarm;
    }
    Text(dc, stateText, state, stateFont, colour, DT_WORDBREAK | DT_END_ELLIPSIS);
}

}  // namespace

// Sizes the sheet from the section heights before anything is drawn, because the surface gets its
// height when it is created.
std::unique_ptr<harness::Surface> RenderSheet(const std::vector<Cell>& cells, const std::string& title,
                                              SheetReport& report) {
    std::vector<Section> sections = Sections(cells);
    int height = kMargin + kTitleHeight;
    for (const Section& s : sections) height += s.Height();
    height += kMargin;
    const int width = 2 * kMargin + kContentWidth;

    std::unique_ptr<harness::Surface> sheet(new harness::Surface(width, height, kPaper));
    HDC dc = sheet->Dc();
    static const gdi::Font titleFont = LabelFont(18, true);
    static const gdi::Font headingFont = LabelFont(13, true);
    RECT titleRect = {kMargin, kMargin, width - kMargin, kMargin + kTitleHeight};
    Text(dc, title, titleRect, titleFont, kInk, DT_SINGLELINE | DT_TOP);

    int y = kMargin + kTitleHeight;
    for (const Section& section : sections) {
        RECT heading = {kMargin, y, width - kMargin, y + kHeadingHeight - 4};
        Text(dc, section.Heading(), heading, headingFont, kInk, DT_SINGLELINE | DT_BOTTOM);
        RECT rule = {kMargin, y + kHeadingHeight - 3, width - kMargin, y + kHeadingHeight - 2};
        Fill(dc, rule, kRule);
        y += kHeadingHeight;
        for (size_t i = 0; i < section.cells.size(); ++i) {
            const int column = static_cast<int>(i % section.Columns()), row = static_cast<int>(i / section.Columns());
            DrawCell(dc, *sheet, section, *section.cells[i], kMargin + column * (section.CellWidth() + kGap),
                     y + row * section.RowHeight(), report);
        }
        // The heading's height was added above, so together y moves by exactly Height(), the
        // amount counted when the sheet was sized.
        y += section.Height() - kHeadingHeight;
    }
    // GDI may hold drawing calls back in a batch; flushing finishes them before the caller reads
    // the pixels.
    GdiFlush();
    return sheet;
}

}  // namespace gallery
