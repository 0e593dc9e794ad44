/*
 * Builds the gallery's index page as one string in memory and writes it out in a single call. A
 * look is shown only if its PNG already lies in the folder, so the sheets have to be rendered
 * before the page is built. The table of states comes from the cell list alone and is written even
 * when no sheet is found. The page has no script: a checkbox standing before main switches the
 * layout through the sibling selector in kStyle.
 */
#include "html_index.h"

#include <windows.h>

#include <sstream>

#include "file_output.h"
#include "tools/common/html_text.h"
#include "looks.h"
#include "classic_version.h"

namespace gallery {
namespace {

using tools::HtmlEscape;

// A failed query for whatever reason counts as absent, and a folder of that name counts as
// present.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Widens byte by byte, which is right for ASCII only; UTF-8 text beyond that would turn into wrong
// characters.
std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

// The sheets scale down to the window's width, and side by side share it, so that the
// page never scrolls sideways; the link on each sheet opens it at full size.
const char kStyle[] =
    "*{box-sizing:border-box}"
    "body{font-family:sans-serif;margin:0;padding:16px 24px;color:#202020;background:#f4f4f4}"
    "h1{font-size:22px}h2{font-size:18px;margin-top:28px}"
    ".sheet{background:#fff;border:1px solid #ccc;display:inline-block;padding:4px;max-width:100%}"
    ".sheet img{display:block;max-width:100%;height:auto}"
    "#side:checked~main .looks{display:flex;gap:16px;align-items:flex-start}"
    "#side:checked~main .looks section{flex:1 1 0;min-width:0}"
    "table{border-collapse:collapse;margin-top:8px}td,th{border:1px solid #ccc;padding:3px 8px;"
    "text-align:left;vertical-align:top;font-size:13px}";

}  // namespace

bool WriteIndex(const std::wstring& folder, const std::vector<Cell>& cells) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         << "<title>ClassicControls gallery</title><style>" << kStyle << "</style></head><body>\n"
         << "<h1>ClassicControls " << CLASSIC_VERSION_TEXT << " gallery</h1>\n"
         << "<p>Every control class in each of its states, drawn by <code>ClassicControls.dll</code> "
         << "through the emulated host: one contact sheet per look.</p>\n"
         << "<p>Each cell shows its control at actual size on the left and magnified on the right. A click on a "
            "sheet opens it at full size.</p>\n"
         << "<p>Some cells look alike for a reason:</p>\n<ul>\n"
         << "<li>Bevel 3, 5, 6 and 7 equal Bevel 0, one ring: the button folds them into 0 when it draws.</li>\n"
         << "<li>In the classic look the toolbar cells (Bevel 4) equal the cells of Bevel 0, and every hover cell "
            "equals its cell without the pointer: only the themed look draws the toolbar button and lights "
            "controls up under the pointer.</li>\n"
         << "<li>In the themed look Wine's theme draws the toolbar button's checked and hot checked states alike, "
            "so \"toolbar Value on\" and \"toolbar hover, Value on\" show the same picture (other themes may "
            "draw them apart); the disclosure triangle draws the theme's own buttons, so Facing and the disabled "
            "state change nothing there.</li>\n"
         << "<li>A disabled placard ignores Value; the separator and the image well do not change when "
            "disabled.</li>\n</ul>\n"
         << "<input type=\"checkbox\" id=\"side\"><label for=\"side\"> show the looks side by side</label>\n"
         << "<main>\n<div class=\"looks\">\n";
    int sheets = 0;
    for (const Look& look : kLooks) {
        const std::wstring file = Wide(look.name) + L".png";
        // A look without its file is left out whole, so the page never starts with a broken
        // picture.
        if (!Exists(folder + L"\\" + file)) continue;
        ++sheets;
        // The name goes unescaped into the link and the picture source, so names in kLooks must
        // stay free of markup and URL characters. The links are relative, which lets the folder be
        // moved.
        html << "<section><h2>" << HtmlEscape(look.title) << "</h2>\n<div class=\"sheet\"><a href=\"" << look.name
             << ".png\"><img src=\"" << look.name << ".png\" alt=\"" << HtmlEscape(look.title)
             << "\"></a></div></section>\n";
    }
    if (sheets == 0) html << "<p>No sheet has been rendered into this folder.</p>\n";
    html << "</div>\n";

    html << "<h2>Cells</h2>\n<table><tr><th>class</th><th>states</th></tr>\n";
    // The outer loop has no step of its own: the inner one moves i past a run of cells with the
    // same class, at least one each time. A class whose cells are not adjacent would get a second
    // row.
    for (size_t i = 0; i < cells.size();) {
        // Held as std::string so that the comparison below is of characters, not of pointers.
        const std::string className = cells[i].className;
        html << "<tr><td>" << HtmlEscape(className) << "</td><td>";
        for (bool first = true; i < cells.size() && className == cells[i].className; ++i, first = false)
            html << (first ? "" : "; ") << HtmlEscape(cells[i].state);
        html << "</td></tr>\n";
    }
    html << "</table>\n</main></body></html>\n";

    const std::string text = html.str();
    return WriteWholeFile(folder + L"\\index.html", text.data(), text.size());
}

}  // namespace gallery
