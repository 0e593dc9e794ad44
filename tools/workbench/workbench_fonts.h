// The one font of the workbench's own texts: labels, the status line, the log, the inspector.
#pragma once

#include <windows.h>

namespace workbench {

inline HFONT UiFont() {
    return CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
}

}  // namespace workbench
