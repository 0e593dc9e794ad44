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
const int kTitleHeight = 44;
const int kHeadingHeight = 24;
const int kColumns = 8;
const int kCellWidth = 150;
const int kGap = 6;
const int kLabelHeight = 44;
const int kCanvasPadding = 10;
const int kMinCanvasHeight = 36;
const int kSectionGap = 10;

const COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kRule = RGB(0xC8, 0xC8, 0xC8);
const COLORREF kInk = RGB(0x20, 0x20, 0x20);
const COLORREF kMuted = RGB(0x80, 0x80, 0x80);
const COLORREF kAlarm = RGB(0xD0, 0x10, 0x10);

gdi::Font LabelFont(int height, bool bold) {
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
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
}

// Cells of one class, in table order.
struct Section {
    std::string className;
    std::vector<const Cell*> cells;
    int canvasHeight = kMinCanvasHeight;
    int Rows() const { return static_cast<int>((cells.size() + kColumns - 1) / kColumns); }
    int Height() const { return kHeadingHeight + Rows() * (canvasHeight + kLabelHeight + kGap) + kSectionGap; }
};

std::vector<Section> Sections(const std::vector<Cell>& cells) {
    std::vector<Section> sections;
    for (const Cell& cell : cells) {
        if (sections.empty() || sections.back().className != cell.className) {
            sections.push_back(Section());
            sections.back().className = cell.className;
        }
        Section& section = sections.back();
        section.cells.push_back(&cell);
        section.canvasHeight = std::max(section.canvasHeight, ControlSize(cell).height + 2 * kCanvasPadding);
    }
    return sections;
}

void DrawCell(HDC dc, harness::Surface& sheet, const Cell& cell, int x, int y, int canvasHeight,
              SheetReport& report) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RenderedCell rendered = RenderCell(cell, kCellWidth, canvasHeight, face);
    ++report.cells;
    if (rendered.drawn) ++report.drawn;
    else if (std::find(report.notDrawn.begin(), report.notDrawn.end(), cell.className) == report.notDrawn.end())
        report.notDrawn.push_back(cell.className);
    for (const std::string& p : rendered.problems)
        report.problems.push_back(std::string(cell.className) + ", " + cell.state + ": " + p);

    sheet.CopyFrom(*rendered.canvas, 0, 0, kCellWidth, canvasHeight, x, y);
    const RECT canvas = {x, y, x + kCellWidth, y + canvasHeight};
    if (!rendered.drawn) {
        RECT inner = canvas;
        InflateRect(&inner, -1, -1);
        gdi::Brush hatch(CreateHatchBrush(HS_BDIAGONAL, kRule));
        SetBkColor(dc, face);
        FillRect(dc, &inner, hatch.Get());
    }
    Frame(dc, canvas, rendered.problems.empty() ? kRule : kAlarm);
    if (!rendered.problems.empty()) {
        RECT inner = canvas;
        InflateRect(&inner, -1, -1);
        Frame(dc, inner, kAlarm);
    }

    static const gdi::Font classFont = LabelFont(11, true);
    static const gdi::Font stateFont = LabelFont(11, false);
    RECT line = {x + 3, y + canvasHeight + 2, x + kCellWidth - 3, y + canvasHeight + 16};
    Text(dc, cell.className, line, classFont, kInk, DT_SINGLELINE | DT_END_ELLIPSIS);
    RECT state = {x + 3, line.bottom, x + kCellWidth - 3, y + canvasHeight + kLabelHeight - 2};
    std::string stateText = cell.state;
    COLORREF colour = kInk;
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

std::unique_ptr<harness::Surface> RenderSheet(const std::vector<Cell>& cells, const std::string& title,
                                              SheetReport& report) {
    std::vector<Section> sections = Sections(cells);
    int height = kMargin + kTitleHeight;
    for (const Section& s : sections) height += s.Height();
    height += kMargin;
    const int width = 2 * kMargin + kColumns * kCellWidth + (kColumns - 1) * kGap;

    std::unique_ptr<harness::Surface> sheet(new harness::Surface(width, height, kPaper));
    HDC dc = sheet->Dc();
    static const gdi::Font titleFont = LabelFont(18, true);
    static const gdi::Font headingFont = LabelFont(13, true);
    RECT titleRect = {kMargin, kMargin, width - kMargin, kMargin + kTitleHeight};
    Text(dc, title, titleRect, titleFont, kInk, DT_SINGLELINE | DT_TOP);

    int y = kMargin + kTitleHeight;
    for (const Section& section : sections) {
        RECT heading = {kMargin, y, width - kMargin, y + kHeadingHeight - 4};
        Text(dc, section.className, heading, headingFont, kInk, DT_SINGLELINE | DT_BOTTOM);
        RECT rule = {kMargin, y + kHeadingHeight - 3, width - kMargin, y + kHeadingHeight - 2};
        Fill(dc, rule, kRule);
        y += kHeadingHeight;
        for (size_t i = 0; i < section.cells.size(); ++i) {
            const int column = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
            const int x = kMargin + column * (kCellWidth + kGap);
            const int cellY = y + row * (section.canvasHeight + kLabelHeight + kGap);
            DrawCell(dc, *sheet, *section.cells[i], x, cellY, section.canvasHeight, report);
        }
        y += section.Height() - kHeadingHeight;
    }
    GdiFlush();
    return sheet;
}

}  // namespace gallery
