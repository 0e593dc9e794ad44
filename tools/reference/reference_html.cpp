/*
 * Renders the class descriptions as one self-contained HTML page and returns it as a string,
 * leaving the writing to the caller. HtmlReference writes the head and the contents list, then one
 * section per class, in which Properties, Declarations and States append their tables to the same
 * stream in turn. Because they share that stream, the order of the calls is the order on the page.
 * Links within the page rely on the contents list and the sections using the same class name as
 * anchor.
 */
#include <stdio.h>

#include <sstream>

#include "reference_pages.h"
#include "tools/common/html_text.h"

namespace reference {
namespace {

using tools::HtmlEscape;

// The name a declaration declares: "AddRow(text As String)" -> "AddRow".
std::string DeclaredName(const std::string& declaration) {
    // The name ends at the first bracket or space, whichever comes sooner: "Count As Integer"
    // gives "Count". With neither present, find_first_of returns npos and substr keeps the whole
    // text.
    const size_t end = declaration.find_first_of("( ");
    return declaration.substr(0, end);
}

// The kind keeps a property, an event and a method of the same name apart within a class, and the
// class name keeps classes apart: property Value of ImageWell becomes "ImageWell-property-Value".
// The joined text is escaped because it goes into an id attribute.
std::string RowId(const ClassReference& c, const char* kind, const std::string& name) {
    return HtmlEscape(c.name + "-" + kind + "-" + name);
}

// The pixelated rule asks the browser not to smooth the cell pictures when it scales them, so
// single pixels stay distinct on a zoomed page.
const char kStyle[] =
    "body{font-family:sans-serif;margin:24px;color:#202020;background:#f4f4f4;max-width:1200px}"
    "h1{font-size:24px}h2{font-size:20px;margin-top:36px;border-bottom:1px solid #bbb}h3{font-size:15px}"
    "table{border-collapse:collapse;margin:6px 0 12px;background:#fff}"
    "td,th{border:1px solid #ccc;padding:3px 8px;text-align:left;vertical-align:top;font-size:13px}"
    "td.values{font-size:12px}td.values div{white-space:nowrap}"
    "td img{display:block;image-rendering:pixelated}code{font-size:12px}"
    "nav ul{columns:2}p.purpose{font-weight:bold}";

// An empty list gives the word None in place of a table with nothing but a header.
void Properties(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>Properties</h3>\n";
    if (c.properties.empty()) {
        html << "<p>None.</p>\n";
        return;
    }
    html << "<table><tr><th>group</th><th>property</th><th>type</th><th>default</th><th>read / write</th>"
         << "<th>host redraws</th><th>values</th></tr>\n";
    // The cells of a row must follow the seven headings above in order. "direct" means that the
    // definition row names no function for that access.
    for (const PropertyReference& p : c.properties) {
        html << "<tr id=\"" << RowId(c, "property", p.name) << "\"><td>" << HtmlEscape(p.group) << "</td><td><code>"
             << HtmlEscape(p.name) << "</code></td><td>" << HtmlEscape(p.type) << "</td><td>" << HtmlEscape(DefaultText(p))
             << "</td><td>" << (p.readByFunction ? "getter" : "direct") << " / "
             << (p.writtenByFunction ? "setter" : "direct") << "</td><td>" << (p.hostRedraws ? "yes" : "no")
             << "</td><td class=\"values\">";
        // Each known value gets a line of its own, number first, then name and meaning. A property
        // without named values leaves the cell empty.
        for (const named_values::NamedValue& v : p.values)
            html << "<div>" << v.value << " <code>" << HtmlEscape(v.name) << "</code>: " << HtmlEscape(v.meaning) << "</div>";
        html << "</td></tr>\n";
    }
    html << "</table>\n";
}

// Events and methods keep their heading when there are none, so a reader sees that the class has
// none; the attributes section is left out altogether.
void Declarations(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>Events</h3>\n";
    if (c.events.empty()) html << "<p>None.</p>\n";
    else {
        html << "<table><tr><th>event</th></tr>\n";
        // The id carries just the declared name, while the visible cell shows the full declaration
        // with its parameters.
        for (const std::string& e : c.events)
            html << "<tr id=\"" << RowId(c, "event", DeclaredName(e)) << "\"><td><code>" << HtmlEscape(e)
                 << "</code></td></tr>\n";
        html << "</table>\n";
    }
    html << "<h3>Methods</h3>\n";
    if (c.methods.empty()) html << "<p>None.</p>\n";
    else {
        html << "<table><tr><th>method</th><th>use</th></tr>\n";
        for (const MethodReference& m : c.methods)
            html << "<tr id=\"" << RowId(c, "method", DeclaredName(m.declaration)) << "\"><td><code>"
                 << HtmlEscape(m.declaration) << "</code></td><td>" << (m.assignable ? "read and assign" : "call")
                 << "</td></tr>\n";
        html << "</table>\n";
    }
    if (!c.attributes.empty()) {
        html << "<h3>Attributes</h3>\n<table><tr><th>attribute</th><th>value</th></tr>\n";
        for (const AttributeReference& a : c.attributes)
            html << "<tr><td><code>" << HtmlEscape(a.name) << "</code></td><td>" << HtmlEscape(a.value) << "</td></tr>\n";
        html << "</table>\n";
    }
}

// Each state is one row with a picture per look. The pictures are linked by relative path and not
// checked for, so the crops of both looks must be rendered for the page to show them.
void States(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>States</h3>\n";
    if (c.cells.empty()) {
        html << "<p>The gallery has no cell of this class.</p>\n";
        return;
    }
    html << "<table><tr><th>state</th><th>classic</th><th>themed</th></tr>\n";
    for (const CellReference& cell : c.cells) {
        html << "<tr><td>" << HtmlEscape(cell.state) << "</td>";
        // The names must equal those in kLooks, because they become part of the crop file names,
        // and their order must match the two column headings.
        for (const char* look : {"classic", "themed"})
            html << "<td><img src=\"" << CellImage(look, cell) << "\" alt=\"" << HtmlEscape(cell.state) << ", " << look
                 << "\"></td>";
        html << "</tr>\n";
    }
    html << "</table>\n";
}

}  // namespace

std::string HtmlReference(const std::vector<ClassReference>& classes) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         << "<title>ClassicControls reference</title><style>" << kStyle << "</style></head><body>\n"
         << "<h1>ClassicControls reference</h1>\n"
         << "<p>The ten control classes of <code>ClassicControls.dll</code>, read from the library itself: each "
            "class's definition records as the host receives them when the library registers, and the defaults a "
            "freshly placed control reports (the emulated host's default caption is \"Untitled\" and its default "
            "font \"System\"; a real host gives its own). The pictures are the gallery's cells, classic look and "
            "themed look side by side; each shows the control at actual size and magnified. The whole contact "
            "sheets are in the <a href=\"../gallery/index.html\">gallery</a>.</p>\n"
         << "<nav><h2 id=\"contents\">Contents</h2><ul>\n";
    // The fragment must equal the id of the section heading written below; both are the escaped
    // class name.
    for (const ClassReference& c : classes)
        html << "<li><a href=\"#" << HtmlEscape(c.name) << "\">" << HtmlEscape(c.name) << "</a>: " << HtmlEscape(c.purpose)
             << "</li>\n";
    html << "</ul></nav>\n";
    for (const ClassReference& c : classes) {
        html << "<section><h2 id=\"" << HtmlEscape(c.name) << "\">" << HtmlEscape(c.name) << "</h2>\n<p class=\"purpose\">"
             << HtmlEscape(c.purpose) << "</p>\n<p>" << HtmlEscape(c.behaviour) << "</p>\n";
        char flags[16];
        // Formatting into a buffer leaves the stream in decimal for the sizes that follow;
        // std::hex would stay set. A 32-bit value needs at most 11 bytes here: the prefix, eight
        // digits and the terminator. Flags of 18 print as 0x12.
        snprintf(flags, sizeof flags, "0x%X", static_cast<unsigned>(c.flags));
        html << "<table><tr><th>class flags</th><th>instance data</th><th>default size</th><th>palette icons</th>"
             << "<th>interfaces</th></tr>\n<tr><td>" << flags << "</td><td>" << c.dataSize << " bytes</td><td>"
             << c.defaultWidth << " &times; " << c.defaultHeight << "</td><td>" << c.paletteIcon1 << ", "
             << c.paletteIcon2 << "</td><td>"
             << (c.interfaces.empty() ? std::string("none") : "<code>" + HtmlEscape(c.interfaces) + "</code>")
             << "</td></tr></table>\n";
        Properties(html, c);
        Declarations(html, c);
        States(html, c);
        // Leads to the id on the Contents heading in the nav element.
        html << "<p><a href=\"#contents\">Back to the contents</a></p>\n</section>\n";
    }
    html << "</body></html>\n";
    return html.str();
}

}  // namespace reference
