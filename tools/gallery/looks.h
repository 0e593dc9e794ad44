// The looks the gallery renders: one contact sheet each, from a process whose Wine
// prefix (or Windows session) has visual styles off or on.
#pragma once

#include <string.h>

namespace gallery {

struct Look {
    const char* name;   // the sheet's file is <name>.png
    const char* title;  // the sheet's heading
    bool themed;        // whether the process should see visual styles active
};

const Look kLooks[] = {
    {"classic", "ClassicControls: classic look (visual styles off)", false},
    {"themed", "ClassicControls: themed look (visual styles on)", true},
};

inline const Look* FindLook(const char* name) {
    for (const Look& look : kLooks)
        if (strcmp(look.name, name) == 0) return &look;
    return nullptr;
}

}  // namespace gallery
