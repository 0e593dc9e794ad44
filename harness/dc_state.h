// The attributes of a device context a drawing must leave as it found them: the selected
// pen, brush and font, the clip region, text and background settings, mapping and origins.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace harness {

struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    bool clipped = false;
    RECT clipBox = {0, 0, 0, 0};
    COLORREF textColour = 0;
    COLORREF backgroundColour = 0;
    int backgroundMode = 0;
    UINT textAlign = 0;
    int rop2 = 0;
    int polyFillMode = 0;
    int mapMode = 0;
    POINT windowOrigin = {0, 0};
    POINT viewportOrigin = {0, 0};
};

DcState CaptureDcState(HDC dc);
// What differs between two states, one line each ("text colour changed", ...).
std::vector<std::string> DcStateChanges(const DcState& before, const DcState& after);

}  // namespace harness
