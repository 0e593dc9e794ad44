/*
 * Keeps one theme handle for a class by counting its instances. Load comes first and Release last,
 * because the theme wrappers call the library only while a load is held.
 */
#include "theme/class_theme.h"

namespace theme {

void ClassTheme::InstanceConstructed() {
    Load();
    HTHEME_HANDLE opened = IsThemeActive() ? OpenThemeData(nullptr, className_) : nullptr;
    if (handle_) CloseThemeData(handle_);
    handle_ = opened;
    ++liveInstances_;
}

void ClassTheme::InstanceDestroyed() {
    if (liveInstances_ > 0 && --liveInstances_ == 0 && handle_) {
        CloseThemeData(handle_);
        handle_ = nullptr;
    }
    Release();
}

}  // namespace theme
