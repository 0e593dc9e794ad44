// GDI accounting: every pen, brush, font, region, bitmap and memory DC the plugin creates,
// and its deletion.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness/hook_table.h"

namespace harness {

struct GdiState {
    // Asked before each pen, brush, font or region the plugin creates, with its kind
    // ("pen", "brush", ...); answering true makes that creation fail (null, nothing made).
    std::function<bool(const char* kind)> failCreate;
    std::map<HGDIOBJ, std::string> liveObjects;
    int objectsCreated = 0;
    int objectsDeleted = 0;
    // Deletes of unknown objects, unbalanced uxtheme.dll and theme handle use, and the like.
    std::vector<std::string> gdiErrors;
};

HookTable GdiHooks();

}  // namespace harness
