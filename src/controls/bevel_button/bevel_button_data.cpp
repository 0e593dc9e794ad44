#include "controls/bevel_button/bevel_button_data.h"

namespace bevel_button {

theme::ClassTheme bevelButtonTheme(L"Toolbar");

HTHEME_HANDLE DrawingTheme(const BevelButtonData& data) {
    return data.Bevel == Bevel::Toolbar ? bevelButtonTheme.Handle() : nullptr;
}

}  // namespace bevel_button
