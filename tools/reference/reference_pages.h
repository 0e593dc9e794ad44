// The reference as one Markdown document (REFERENCE.md) and one HTML page (index.html),
// a section per class with a table of contents. Cell images are named by the gallery's
// crop files in the folder cells/ beside the pages.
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

}  // namespace reference
