/*
 * Builds the Markdown document as one string, with the same content and order as the HTML page:
 * contents, a section per class, then the developers' records. Everything is written by
 * MarkdownReference; the small helpers above it only turn values into text. Blank lines are part
 * of the syntax here, since they separate headings, paragraphs and tables. Every table row has to
 * stay on one line.
 */
#include "reference_pages.h"

#include <stdio.h>

#include <sstream>

namespace reference {
namespace {

// A table cell: a bar would end it.
std::string Cell(const std::string& text) {
    // "a|b" becomes "a\|b". Nothing else is changed, so a line break in the text would still end
    // the row; texts for cells must be single lines.
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

// The buffer holds "0x", eight digits and the terminator with room to spare.
std::string Hex(uint32_t value) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

// GitHub's anchor of a heading of words: lower case, a hyphen for each space.
std::string Anchor(const std::string& heading) {
    // "For plugin developers" becomes "for-plugin-developers". Only the letters A to Z and spaces
    // are changed; punctuation passes through, so this fits only headings made of words.
    std::string out;
    for (char c : heading) out += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// Used for both the contents link and the heading, so the anchor cannot drift from its target.
const char kDevelopers[] = "For plugin developers";

// The first operand is made a std::string because two plain character pointers cannot be joined
// with +.
std::string Access(const PropertyReference& p) {
    return std::string(p.readByFunction ? "getter" : "direct") + " / " + (p.writtenByFunction ? "setter" : "direct");
}

// Joins the named values with HTML breaks, as a table cell cannot hold a line break. A property
// without named values gives an empty string, which the caller tests before adding a break of its
// own.
std::string Values(const PropertyReference& p) {
    std::string out;
    for (const named_values::NamedValue& v : p.values) {
        if (!out.empty()) out += "<br>";
        out += std::to_string(v.value) + " `" + v.name + "`: " + v.meaning;
    }
    return Cell(out);
}

}  // namespace

std::string MarkdownReference(const std::vector<ClassReference>& classes) {
    std::ostringstream md;
    md << "# ClassicControls reference\n\n" << kIntroduction << " The whole contact sheets are in the "
       << "[gallery](../gallery/index.html).\n\n## Contents\n\n";
    // The link works only while Anchor gives the same result as the renderer does for the class
    // heading written below.
    for (const ClassReference& c : classes) md << "- [" << c.name << "](#" << Anchor(c.name) << "): " << c.purpose << "\n";
    md << "- [" << kDevelopers << "](#" << Anchor(kDevelopers) << "): what each class registers with the host\n";
    for (const ClassReference& c : classes) {
        md << "\n## " << c.name << "\n\n**" << c.purpose << "**\n\n" << c.behaviour << "\n\n" << PlacedText(c)
           << "\n\n### Example\n\n```\n" << c.example << "\n```\n\n";

        md << "### Properties\n\n";
        if (c.properties.empty()) md << "None.\n\n";
        else {
            md << "| group | property | type | default | what it does |\n|---|---|---|---|---|\n";
            for (const PropertyReference& p : c.properties) {
                // A copy, because the values are appended to it and the records are const.
                std::string text = p.description;
                const std::string values = Values(p);
                if (!values.empty()) text += "<br>" + values;
                md << "| " << Cell(p.group) << " | `" << p.name << "` | " << p.typeName << " | " << Cell(DefaultText(p))
                   << " | " << Cell(text) << " |\n";
            }
            md << "\n";
        }

        md << "### Events\n\n";
        if (c.events.empty()) md << "None.\n\n";
        else {
            md << "| event | when it fires |\n|---|---|\n";
            for (const EventReference& e : c.events) md << "| `" << Cell(e.declaration) << "` | " << Cell(e.description) << " |\n";
            md << "\n";
        }

        md << "### Methods\n\n";
        if (c.methods.empty()) md << "None.\n\n";
        else {
            md << "| method | what it does |\n|---|---|\n";
            for (const MethodReference& m : c.methods)
                md << "| `" << Cell(m.declaration) << "` | " << Cell(m.description) << " |\n";
            md << "\n";
        }

        // No blank line is written after this part, as it is for the others: the next class
        // heading and the developers' heading both begin with a newline.
        md << "### States\n\n";
        if (c.cells.empty()) md << "The gallery has no cell of this class.\n";
        else {
            md << "| state | classic | themed |\n|---|---|---|\n";
            for (const CellReference& cell : c.cells)
                md << "| " << Cell(cell.state) << " | ![" << Cell(cell.state) << ", classic](" << CellImage("classic", cell)
                   << ") | ![" << Cell(cell.state) << ", themed](" << CellImage("themed", cell) << ") |\n";
        }
    }

    md << "\n## " << kDevelopers << "\n\n" << kDeveloperIntroduction << "\n";
    for (const ClassReference& c : classes) {
        // The word "records" keeps this heading's anchor apart from that of the class's own
        // section, the target of the contents link.
        md << "\n### " << c.name << " records\n\n"
           << "| class flags | instance data | palette icons | interfaces | attributes |\n|---|---|---|---|---|\n"
           << "| " << Hex(c.flags) << " | " << c.dataSize << " bytes | " << c.paletteIcon1 << ", " << c.paletteIcon2
           << " | " << (c.interfaces.empty() ? "none" : "`" + c.interfaces + "`") << " | ";
        if (c.attributes.empty()) md << "none";
        for (const AttributeReference& a : c.attributes) md << "`" << Cell(a.name) << "` = \"" << Cell(a.value) << "\" ";
        md << " |\n";
        if (c.properties.empty()) continue;
        // The leading newline makes a blank line after the header table. Without it these lines
        // would be read as further rows of that table.
        md << "\n| property row | type as recorded | read / write | host redraws | enumeration entries |\n"
           << "|---|---|---|---|---|\n";
        for (const PropertyReference& p : c.properties)
            md << "| " << p.name << " | `" << p.type << "` | " << Access(p) << " | " << (p.hostRedraws ? "yes" : "no")
               << " | " << p.enumCount << " |\n";
    }
    return md.str();
}

}  // namespace reference
