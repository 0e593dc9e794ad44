// The graphics one drawing goes through: the host's own, or control graphics borrowed for
// the drawing when none is given, with the bounds placed in the DC's coordinates.
#pragma once

#include <windows.h>

#include "host/host_types.h"

namespace support {

// Whether a class draws offscreen at its bounds as they are or moved by the graphics'
// origin; each class keeps the placement its hosts have always seen.
enum class OffscreenBounds { kAsGiven, kShiftedByOrigin };

// What a redraw does when the host gives it no graphics: a class whose drawing routine
// takes the control's graphics itself when none is given borrows them (as every immediate
// drawing does); a class whose redraw draws into the graphics given draws nothing and
// asks the host for nothing.
enum WithoutGraphics { kBorrowControlGraphics, kGivenOnly };

class GraphicsLease {
public:
    // A plain redraw into the given graphics, or an immediate drawing (given none) through
    // control graphics borrowed until the lease ends; with kGivenOnly, given none, there
    // is nothing to draw into.
    GraphicsLease(ControlInstance instance, HostGraphics given, WithoutGraphics without = kBorrowControlGraphics);
    // An offscreen redraw. Given none, control graphics are borrowed (unless kGivenOnly)
    // and drawn into as a plain redraw: bounds and clip regions then share the control
    // graphics' origin.
    GraphicsLease(ControlInstance instance, HostGraphics given, OffscreenBounds placement,
                  WithoutGraphics without = kBorrowControlGraphics);
    ~GraphicsLease();
    GraphicsLease(const GraphicsLease&) = delete;
    GraphicsLease& operator=(const GraphicsLease&) = delete;

    // Null when there is nothing to draw into.
    HDC Dc() const { return dc_; }
    // The control's bounds in the DC's logical coordinates.
    const HostRect& Bounds() const { return bounds_; }
    // What a logical point is moved by in device coordinates, in which clip regions lie:
    // control graphics have their device origin at the control's top-left corner.
    POINT DeviceShift() const { return deviceShift_; }

private:
    void Take(ControlInstance instance, HostGraphics given);
    // True, with nothing taken, where there is nothing to draw into and nothing to borrow.
    static bool Refused(ControlInstance instance, HostGraphics given, WithoutGraphics without);

    HostGraphics graphics_ = nullptr;
    bool borrowed_ = false;
    HDC dc_ = nullptr;
    HostRect bounds_ = {0, 0, 0, 0};
    POINT deviceShift_ = {0, 0};
};

}  // namespace support
