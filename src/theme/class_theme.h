// One theme handle shared by all instances of a themed class.
#pragma once

#include "theme/theme_binding.h"

namespace theme {

class ClassTheme {
public:
    explicit ClassTheme(const wchar_t* themeClassName) : className_(themeClassName) {}

    // Construction of an instance: loads the binding; the latest construction decides the
    // handle every instance draws with. A handle it replaces is closed.
    void InstanceConstructed();
    // Destruction of an instance: the last one closes the current handle; releases the binding.
    void InstanceDestroyed();

    // Null when visual styles were off at the latest construction.
    HTHEME_HANDLE Handle() const { return handle_; }

private:
    const wchar_t* className_;
    HTHEME_HANDLE handle_ = nullptr;
    int liveInstances_ = 0;
};

}  // namespace theme
