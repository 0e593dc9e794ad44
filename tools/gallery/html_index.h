// The gallery's index page: every sheet present in the folder (one under the other, or
// side by side), and the table of cells class by class.
#pragma once

#include <string>
#include <vector>

#include "gallery_cell.h"

namespace gallery {

// Writes <folder>/index.html; false when it cannot be written.
bool WriteIndex(const std::wstring& folder, const std::vector<Cell>& cells);

}  // namespace gallery
