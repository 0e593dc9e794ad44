// The reference as one Markdown document (REFERENCE.md) and one HTML page (index.html),
// with a table of contents and a section per class for the host's users (what the class
// does, an example, its properties, events and methods, its pictures), then a closing
// section for the plugin's developers (the definition records as the host receives
// them). Cell images are named by the gallery's crop files in the folder cells/ beside
// the pages.
#pragma once

#include <string>
#include <vector>

#include "class_reference.h"

namespace reference {

std::string MarkdownReference(const std::vector<ClassReference>& classes);
std::string HtmlReference(const std::vector<ClassReference>& classes);

// The cell image of one look, relative to the pages.
std::string CellImage(const char* lookName, const CellReference& cell);

// The text of a property's default with the name of its value when it has one: 3 (Center).
std::string DefaultText(const PropertyReference& property);

// "Placed at 60 x 22 pixels; implements ActionSource.": what a user sees of the records.
std::string PlacedText(const ClassReference& c);

// The opening paragraph, and the one of the developers' section.
extern const char kIntroduction[];
extern const char kDeveloperIntroduction[];

}  // namespace reference
