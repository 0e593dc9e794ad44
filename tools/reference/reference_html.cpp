/*
 * Builds the HTML page as one string. HtmlReference writes the head and contents, then a section
 * per class through Properties, Declarations and States, and closes with a second pass over the
 * same classes through Records. The helpers share nothing but the stream they append to, so the
 * order of calls is the order on the page. Each helper closes the tables and boxes it opens, while
 * the section element is opened and closed by HtmlReference. Record text goes through HtmlEscape
 * where it is written; numbers and image paths go in as they are.
 */
#include <stdio.h>

#include <sstream>

#include "reference_pages.h"
#include "tools/common/html_text.h"

namespace reference {
namespace {

using tools::HtmlEscape;

// The kind in the middle keeps an event and a property of the same name apart: class Grid, kind
// "event" and name Click give Grid-event-Click. The result is already escaped for use in an
// attribute, so callers must not escape it again.
std::string RowId(const ClassReference& c, const char* kind, const std::string& name) {
    return HtmlEscape(c.name + "-" + kind + "-" + name);
}

// The page fits any window from 800 pixels on: tables as wide as the text, their long
// words broken; a table or an example still wider scrolls inside its own box.
const char kStyle[] =
    "*{box-sizing:border-box}"
    "body{font-family:sans-serif;margin:0 auto;padding:16px 24px;color:#202020;background:#f4f4f4;"
    "max-width:1200px;line-height:1.35}"
    "h1{font-size:24px}h2{font-size:20px;margin-top:36px;border-bottom:1px solid #bbb}h3{font-size:15px}"
    ".box{max-width:100%;overflow-x:auto}"
    "table{border-collapse:collapse;margin:6px 0 12px;background:#fff}table.members{width:100%}"
    "td,th{border:1px solid #ccc;padding:3px 8px;text-align:left;vertical-align:top;font-size:13px;"
    "overflow-wrap:break-word}"
    "td.name{width:24%}td.values div{margin-top:2px}"
    "td img{display:block;image-rendering:pixelated;max-width:100%;height:auto}code{font-size:12px}"
    "pre{background:#fff;border:1px solid #ccc;padding:8px 10px;overflow-x:auto;font-size:12px}"
    "nav ul{columns:2 24em}p.purpose{font-weight:bold}";

// The heading is written before the check for rows, so a class without properties still shows the
// heading, followed by "None."
void Properties(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>Properties</h3>\n";
    if (c.properties.empty()) {
        html << "<p>None.</p>\n";
        return;
    }
    html << "<div class=\"box\"><table class=\"members\"><tr><th>property</th><th>type</th><th>default</th>"
         << "<th>what it does</th></tr>\n";
    // Shows typeName, the one spelling for readers; the row's own spelling in type appears only in
    // Records.
    for (const PropertyReference& p : c.properties) {
        html << "<tr id=\"" << RowId(c, "property", p.name) << "\"><td class=\"name\"><code>" << HtmlEscape(p.name)
             << "</code><br>" << HtmlEscape(p.group) << "</td><td>" << HtmlEscape(p.typeName) << "</td><td>"
             << HtmlEscape(DefaultText(p)) << "</td><td class=\"values\">" << HtmlEscape(p.description);
        // Named values share the cell with the description, one line each, such as 3 Center and
        // its meaning. Entries of the enumeration without a known name are not listed here;
        // Records gives the full count.
        for (const named_values::NamedValue& v : p.values)
            html << "<div>" << v.value << " <code>" << HtmlEscape(v.name) << "</code>: " << HtmlEscape(v.meaning) << "</div>";
        html << "</td></tr>\n";
    }
    html << "</table></div>\n";
}

// Events and methods carry whole declarations, so the row id is built from DeclaredName:
// AddRow(text As String) gets an id ending in -method-AddRow. Ids stay unique only while no two
// events, and no two methods, of a class share a name.
void Declarations(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>Events</h3>\n";
    if (c.events.empty()) html << "<p>None.</p>\n";
    else {
        html << "<div class=\"box\"><table class=\"members\"><tr><th>event</th><th>when it fires</th></tr>\n";
        for (const EventReference& e : c.events)
            html << "<tr id=\"" << RowId(c, "event", DeclaredName(e.declaration)) << "\"><td class=\"name\"><code>"
                 << HtmlEscape(e.declaration) << "</code></td><td>" << HtmlEscape(e.description) << "</td></tr>\n";
        html << "</table></div>\n";
    }
    html << "<h3>Methods</h3>\n";
    if (c.methods.empty()) html << "<p>None.</p>\n";
    else {
        html << "<div class=\"box\"><table class=\"members\"><tr><th>method</th><th>what it does</th></tr>\n";
        for (const MethodReference& m : c.methods)
            html << "<tr id=\"" << RowId(c, "method", DeclaredName(m.declaration)) << "\"><td class=\"name\"><code>"
                 << HtmlEscape(m.declaration) << "</code></td><td>"
                 << HtmlEscape(m.description) << "</td></tr>\n";
        html << "</table></div>\n";
    }
}

// Writes one row per cell in the order of c.cells, with the same state in both looks side by side.
void States(std::ostringstream& html, const ClassReference& c) {
    html << "<h3>States</h3>\n";
    if (c.cells.empty()) {
        html << "<p>The gallery has no cell of this class.</p>\n";
        return;
    }
    html << "<div class=\"box\"><table><tr><th>state</th><th>classic</th><th>themed</th></tr>\n";
    for (const CellReference& cell : c.cells) {
        html << "<tr><td>" << HtmlEscape(cell.state) << "</td>";
        // The order must match the classic and themed column headings above. Each string also
        // becomes part of the image's file name through CellImage and of its alternative text, so
        // changing one changes the file the page asks for.
        for (const char* look : {"classic", "themed"})
            html << "<td><img src=\"" << CellImage(look, cell) << "\" alt=\"" << HtmlEscape(cell.state) << ", " << look
                 << "\"></td>";
        html << "</tr>\n";
    }
    html << "</table></div>\n";
}

// What only a developer of the plugin needs: the records as the host receives them.
void Records(std::ostringstream& html, const ClassReference& c) {
    // Room for "0x", eight hex digits and the terminator, 11 characters at most. Formatting in a
    // buffer leaves the shared stream in decimal; a hex manipulator would stay set and change the
    // sizes and counts written after it. Flags of 26 come out as 0x1A.
    char flags[16];
    snprintf(flags, sizeof flags, "0x%X", static_cast<unsigned>(c.flags));
    // The -records suffix keeps this id apart from the class's own section, whose id is the bare
    // name that the contents link to.
    html << "<h3 id=\"" << HtmlEscape(c.name) << "-records\">" << HtmlEscape(c.name) << "</h3>\n"
         << "<div class=\"box\"><table><tr><th>class flags</th><th>instance data</th><th>palette icons</th>"
         << "<th>interfaces</th><th>attributes</th></tr>\n<tr><td>" << flags << "</td><td>" << c.dataSize
         << " bytes</td><td>" << c.paletteIcon1 << ", " << c.paletteIcon2 << "</td><td>"
         << (c.interfaces.empty() ? std::string("none") : "<code>" + HtmlEscape(c.interfaces) + "</code>") << "</td><td>";
    // The cell is still open here: either "none" or the list of attributes fills it, and the line
    // after the loop closes it.
    if (c.attributes.empty()) html << "none";
    for (const AttributeReference& a : c.attributes)
        html << "<code>" << HtmlEscape(a.name) << "</code> = \"" << HtmlEscape(a.value) << "\" ";
    html << "</td></tr></table></div>\n";
    // The header table and its box are closed by now, so a class without property rows can stop
    // here and leave the markup balanced.
    if (c.properties.empty()) return;
    html << "<div class=\"box\"><table><tr><th>property row</th><th>type as recorded</th><th>read / write</th>"
         << "<th>host redraws</th><th>enumeration entries</th></tr>\n";
    // "direct" means that the host reads or writes the field itself; "getter" and "setter" mean
    // that it calls a function. The two are independent, so a row can read "direct / setter".
    for (const PropertyReference& p : c.properties)
        html << "<tr><td><code>" << HtmlEscape(p.name) << "</code></td><td><code>" << HtmlEscape(p.type)
             << "</code></td><td>" << (p.readByFunction ? "getter" : "direct") << " / "
             << (p.writtenByFunction ? "setter" : "direct") << "</td><td>" << (p.hostRedraws ? "yes" : "no")
             << "</td><td>" << p.enumCount << "</td></tr>\n";
    html << "</table></div>\n";
}

}  // namespace

std::string HtmlReference(const std::vector<ClassReference>& classes) {
    std::ostringstream html;
    // The page declares UTF-8 and the strings are written byte for byte, so the class texts must
    // be UTF-8 too. The style is inserted unescaped because it is a constant of this page. The
    // gallery link expects a gallery folder beside the output folder.
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         << "<title>ClassicControls reference</title><style>" << kStyle << "</style></head><body>\n"
         << "<h1>ClassicControls reference</h1>\n"
         << "<p>" << HtmlEscape(kIntroduction) << " The whole contact sheets are in the "
         << "<a href=\"../gallery/index.html\">gallery</a>.</p>\n"
         << "<nav><h2 id=\"contents\">Contents</h2><ul>\n";
    // Each link must equal the id of a section heading below; both are made from the class name by
    // the same escaping.
    for (const ClassReference& c : classes)
        html << "<li><a href=\"#" << HtmlEscape(c.name) << "\">" << HtmlEscape(c.name) << "</a>: " << HtmlEscape(c.purpose)
             << "</li>\n";
    html << "<li><a href=\"#developers\">For plugin developers</a>: what each class registers with the host</li>\n</ul></nav>\n";
    for (const ClassReference& c : classes) {
        // The example sits in a preformatted block, which keeps its line breaks and indentation;
        // the texts before it are ordinary paragraphs, in which line breaks would collapse.
        html << "<section><h2 id=\"" << HtmlEscape(c.name) << "\">" << HtmlEscape(c.name) << "</h2>\n<p class=\"purpose\">"
             << HtmlEscape(c.purpose) << "</p>\n<p>" << HtmlEscape(c.behaviour) << "</p>\n<p>" << HtmlEscape(PlacedText(c))
             << "</p>\n<h3>Example</h3>\n<pre><code>" << HtmlEscape(c.example) << "</code></pre>\n";
        Properties(html, c);
        Declarations(html, c);
        States(html, c);
        html << "<p><a href=\"#contents\">Back to the contents</a></p>\n</section>\n";
    }
    html << "<section><h2 id=\"developers\">For plugin developers</h2>\n<p>" << HtmlEscape(kDeveloperIntroduction)
         << "</p>\n";
    // The records follow all class sections instead of sitting inside them, so a user of the
    // controls can stop reading before this point.
    for (const ClassReference& c : classes) Records(html, c);
    html << "<p><a href=\"#contents\">Back to the contents</a></p>\n</section>\n</body></html>\n";
    return html.str();
}

}  // namespace reference
