// One PNG file per cell of a rendered sheet: the cell's control at actual size with its
// magnified copy, cut out of the sheet, for pages that show a class's states inline.
#pragma once

#include <string>
#include <vector>

#include "contact_sheet.h"
#include "harness/surface.h"

namespace gallery {

// The file name of cell `index` (its place in the table of every cell) in one look.
std::string CropFileName(const char* lookName, size_t index);

// Writes every cell of the sheet into folder; false when a file cannot be written.
bool WriteCellCrops(const harness::Surface& sheet, const SheetReport& report, const char* lookName,
                    const std::wstring& folder);

}  // namespace gallery
