/*
 * Renders the class descriptions as one Markdown document and returns it as a string. It also
 * holds CellImage and DefaultText, which the HTML page calls too, so that both pages name the same
 * pictures and word defaults alike. MarkdownReference writes the contents list and then a section
 * per class, passing free text through small helpers that keep it within its table cell.
 */
#include "reference_pages.h"

#include <stdio.h>
#include <stdlib.h>

#include <sstream>

#include "cell_crops.h"

namespace reference {
namespace {

// A table cell: a bar would end it.
std::string Cell(const std::string& text) {
    // The escape works inside a code span as well, because GitHub's tables resolve an escaped bar
    // before they look at the span. Text such as "a|b" comes out as "a\|b".
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

std::string Hex(uint32_t value) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

// GitHub's anchor of a heading that is one identifier.
std::string Anchor(const std::string& heading) {
    // Lowers ASCII letters only and leaves the rest alone, independent of the locale:
    // "BevelButton" gives "bevelbutton". A heading with spaces or punctuation would need more than
    // this.
    std::string out;
    for (char c : heading) out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

std::string Access(const PropertyReference& p) {
    return std::string(p.readByFunction ? "getter" : "direct") + " / " + (p.writtenByFunction ? "setter" : "direct");
}

// Joins the named values with <br>, since a real line break would end the table row. Two values
// give the form "0 `A`: first<br>1 `B`: second".
std::string Values(const PropertyReference& p) {
    std::string out;
    for (const named_values::NamedValue& v : p.values) {
        if (!out.empty()) out += "<br>";
        out += std::to_string(v.value) + " `" + v.name + "`: " + v.meaning;
    }
    // Escaping once after joining covers names and meanings together; the separators contain no
    // bar, so they pass unchanged.
    return Cell(out);
}

}  // namespace

// The path is relative to the page, so the cells folder must lie beside index.html and
// REFERENCE.md.
std::string CellImage(const char* lookName, const CellReference& cell) {
    return "cells/" + gallery::CropFileName(lookName, cell.index);
}

// Adds the name of an enumerated default: "1" becomes "1 (X)" when value 1 is named X, and stays
// "1" when the table has no name for it.
std::string DefaultText(const PropertyReference& property) {
    if (property.enumCount == 0) return property.defaultValue;
    // The default was stored as decimal text by ReadDefault, so it is turned back into a number
    // for the lookup.
    const named_values::NamedValue* named = NamedValueOf(property, atoi(property.defaultValue.c_str()));
    return named ? property.defaultValue + " (" + named->name + ")" : property.defaultValue;
}

std::string MarkdownReference(const std::vector<ClassReference>& classes) {
    std::ostringstream md;
    md << "# ClassicControls reference\n\n"
       << "The ten control classes of `ClassicControls.dll`, read from the library itself: each class's definition "
          "records as the host receives them when the library registers, and the defaults a freshly placed control "
          "reports (the emulated host's default caption is \"Untitled\" and its default font \"System\"; a real "
          "host gives its own). The pictures are the gallery's cells, classic look on the left, themed on the "
          "right; each shows the control at actual size and magnified. The whole contact sheets are in the "
          "[gallery](../gallery/index.html).\n\n"
       << "## Contents\n\n";
    // The contents link works only if Anchor yields what GitHub derives from the class heading
    // written below.
    for (const ClassReference& c : classes) md << "- [" << c.name << "](#" << Anchor(c.name) << "): " << c.purpose << "\n";
    for (const ClassReference& c : classes) {
        // The blank lines matter: without them the purpose and the behaviour would run together as
        // one paragraph, and the table header would be taken into the text before it.
        md << "\n## " << c.name << "\n\n" << c.purpose << "\n\n" << c.behaviour << "\n\n"
           << "| class flags | instance data | default size | palette icons | interfaces |\n|---|---|---|---|---|\n"
           << "| " << Hex(c.flags) << " | " << c.dataSize << " bytes | " << c.defaultWidth << " x " << c.defaultHeight
           << " | " << c.paletteIcon1 << ", " << c.paletteIcon2 << " | "
           << (c.interfaces.empty() ? "none" : "`" + c.interfaces + "`") << " |\n\n";

        md << "### Properties\n\n";
        if (c.properties.empty()) md << "None.\n\n";
        else {
            // Heading, separator and each row below must have the same seven columns; GitHub does
            // not recognise the table if the separator's count differs from the heading's.
            md << "| group | property | type | default | read / write | host redraws | values |\n"
               << "|---|---|---|---|---|---|---|\n";
            for (const PropertyReference& p : c.properties)
                md << "| " << Cell(p.group) << " | `" << p.name << "` | " << p.type << " | " << Cell(DefaultText(p))
                   << " | " << Access(p) << " | " << (p.hostRedraws ? "yes" : "no") << " | " << Values(p) << " |\n";
            md << "\n";
        }

        md << "### Events\n\n";
        if (c.events.empty()) md << "None.\n\n";
        else {
            md << "| event |\n|---|\n";
            for (const std::string& e : c.events) md << "| `" << Cell(e) << "` |\n";
            md << "\n";
        }

        md << "### Methods\n\n";
        if (c.methods.empty()) md << "None.\n\n";
        else {
            md << "| method | use |\n|---|---|\n";
            // Declarations are escaped like other free text, as a bar in one would start an extra
            // column.
            for (const MethodReference& m : c.methods)
                md << "| `" << Cell(m.declaration) << "` | " << (m.assignable ? "read and assign" : "call") << " |\n";
            md << "\n";
        }

        if (!c.attributes.empty()) {
            md << "### Attributes\n\n| attribute | value |\n|---|---|\n";
            for (const AttributeReference& a : c.attributes)
                md << "| `" << Cell(a.name) << "` | " << Cell(a.value) << " |\n";
            md << "\n";
        }

        md << "### States\n\n";
        // One line end is enough here, because the next class begins with a line end of its own.
        if (c.cells.empty()) md << "The gallery has no cell of this class.\n";
        else {
            md << "| state | classic | themed |\n|---|---|---|\n";
            // The state text is escaped in the picture descriptions too, since these also stand
            // inside table cells. The order classic, themed follows the column headings.
            for (const CellReference& cell : c.cells)
                md << "| " << Cell(cell.state) << " | ![" << Cell(cell.state) << ", classic](" << CellImage("classic", cell)
                   << ") | ![" << Cell(cell.state) << ", themed](" << CellImage("themed", cell) << ") |\n";
        }
    }
    return md.str();
}

}  // namespace reference
