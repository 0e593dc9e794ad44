// Small services shared by the controls.
#pragma once

#include <windows.h>

#include "host/host_types.h"

namespace support {

// Half-open: left <= h < right and top <= v < bottom, as signed 16-bit values.
bool PointInRect(const HostPoint* point, const HostRect* rect);

// The controls' own clock for press repeats, in 16-millisecond ticks: GetTickCount() >> 4.
uint32_t Ticks();

// The pressed look of a key click stays this long; the host's thread waits meanwhile.
void Pause(uint32_t milliseconds);

// The nearest ancestor of window whose class is "SysTabControl32", or null.
HWND EnclosingTabControl(HWND window);

// The host's 16-bit rectangle as GDI takes it.
RECT ToRect(const HostRect& rect);

// Callbacks for slots the host wants filled even where a class has nothing to do in them.
void QORA_CALL OpenCallback(ControlInstance instance);
void QORA_CALL CloseCallback(ControlInstance instance);
void QORA_CALL StateChangedCallback(ControlInstance instance, int32_t value);
int32_t QORA_CALL NativeHandleCallback(ControlInstance instance);

}  // namespace support
