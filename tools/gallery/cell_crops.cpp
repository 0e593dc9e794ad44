/*
 * Cuts each cell body listed in the report out of the sheet into a numbered PNG, stopping at the
 * first failed write and leaving earlier files in place.
 */
#include "cell_crops.h"

#include <stdio.h>

#include "png_file.h"
#include "tools/common/wide_text.h"

namespace gallery {

std::string CropFileName(const char* lookName, size_t index) {
    char name[64];
    // Index 7 of look "classic" gives "classic-007.png"; from 1000 on the number simply grows
    // wider.
    snprintf(name, sizeof name, "%s-%03u.png", lookName, static_cast<unsigned>(index));
    return name;
}

bool WriteCellCrops(const harness::Surface& sheet, const SheetReport& report, const char* lookName,
                    const std::wstring& folder) {
    // The result is ignored because the call also fails when the folder already exists.
    CreateDirectoryW(folder.c_str(), nullptr);
    for (size_t i = 0; i < report.cellBodies.size(); ++i) {
        const RECT& r = report.cellBodies[i];
        harness::Surface crop(r.right - r.left, r.bottom - r.top, RGB(0xFF, 0xFF, 0xFF));
        crop.CopyFrom(sheet, r.left, r.top, crop.Width(), crop.Height(), 0, 0);
        if (!WritePng(crop, folder + L"\\" + tools::Wide(CropFileName(lookName, i)))) return false;
    }
    return true;
}

}  // namespace gallery
