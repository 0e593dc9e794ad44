#include "controls/disclosure_triangle/disclosure_triangle_data.h"

#include "theme/theme_binding.h"

namespace disclosure_triangle {

theme::ClassTheme disclosureTriangleTheme(L"ExplorerBar");

HTHEME_HANDLE DrawingTheme() {
    const HTHEME_HANDLE handle = disclosureTriangleTheme.Handle();
    return theme::IsThemeActive() ? handle : nullptr;
}

}  // namespace disclosure_triangle
