// Small services shared by the controls.
#pragma once

#include <windows.h>

#include "host/host_types.h"

namespace support {

// Half-open: left <= h < right and top <= v < bottom, as signed 16-bit values.
bool PointInRect(const HostPoint* point, const HostRect* rect);

// 16-millisecond ticks: GetTickCount() >> 4.
uint32_t Ticks();

// Blocks the thread for the given milliseconds (every caller passes 10).
void Pause(uint32_t milliseconds);

// The nearest ancestor of window whose class is "SysTabControl32", or null.
HWND EnclosingTabControl(HWND window);

// Converts a host rectangle to a Windows one.
RECT ToRect(const HostRect& rect);

// Callbacks for slots the host wants filled even where a class has nothing to do in them.
void QORA_CALL OpenCallback(ControlInstance instance);
void QORA_CALL CloseCallback(ControlInstance instance);
void QORA_CALL StateChangedCallback(ControlInstance instance, int32_t value);
int32_t QORA_CALL NativeHandleCallback(ControlInstance instance);

}  // namespace support
