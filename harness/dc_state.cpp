/*
 * Reads a device context's drawing attributes into a plain record and compares two such records,
 * giving one sentence per difference. Capturing leaves the context as it is, so it can be done
 * before and after a drawing; the earlier record goes first in the comparison. Objects are
 * compared by handle, so another pen of the same look counts as a change.
 */
#include "harness/dc_state.h"

namespace harness {

DcState CaptureDcState(HDC dc) {
    DcState s;
    s.pen = GetCurrentObject(dc, OBJ_PEN);
    s.brush = GetCurrentObject(dc, OBJ_BRUSH);
    s.font = GetCurrentObject(dc, OBJ_FONT);
    // GetClipRgn fills a region that must already exist, so an empty one is made here.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    if (clip) {
        // The result is 1 only when a clip region is set; for 0 (none) or -1 (failure) clipBox
        // keeps its zeros.
        s.clipped = GetClipRgn(dc, clip) == 1;
        if (s.clipped) GetRgnBox(clip, &s.clipBox);
        DeleteObject(clip);
    }
    s.textColour = GetTextColor(dc);
    s.backgroundColour = GetBkColor(dc);
    s.backgroundMode = GetBkMode(dc);
    s.textAlign = GetTextAlign(dc);
    s.rop2 = GetROP2(dc);
    s.polyFillMode = GetPolyFillMode(dc);
    s.mapMode = GetMapMode(dc);
    GetWindowOrgEx(dc, &s.windowOrigin);
    GetViewportOrgEx(dc, &s.viewportOrigin);
    return s;
}

std::vector<std::string> DcStateChanges(const DcState& a, const DcState& b) {
    std::vector<std::string> changes;
    if (a.pen != b.pen) changes.push_back("a pen is left selected");
    if (a.brush != b.brush) changes.push_back("a brush is left selected");
    if (a.font != b.font) changes.push_back("a font is left selected");
    // The boxes matter only when both states are clipped.
    if (a.clipped != b.clipped || (a.clipped && !EqualRect(&a.clipBox, &b.clipBox)))
        changes.push_back(b.clipped ? "clipping is left changed" : "the host's clipping is gone");
    if (a.textColour != b.textColour) changes.push_back("text colour changed");
    if (a.backgroundColour != b.backgroundColour) changes.push_back("background colour changed");
    if (a.backgroundMode != b.backgroundMode) changes.push_back("background mode changed");
    if (a.textAlign != b.textAlign) changes.push_back("text alignment changed");
    if (a.rop2 != b.rop2) changes.push_back("drawing mode changed");
    if (a.polyFillMode != b.polyFillMode) changes.push_back("polygon fill mode changed");
    if (a.mapMode != b.mapMode) changes.push_back("mapping mode changed");
    if (a.windowOrigin.x != b.windowOrigin.x || a.windowOrigin.y != b.windowOrigin.y)
        changes.push_back("window origin changed");
    if (a.viewportOrigin.x != b.viewportOrigin.x || a.viewportOrigin.y != b.viewportOrigin.y)
        changes.push_back("viewport origin changed");
    return changes;
}

}  // namespace harness
