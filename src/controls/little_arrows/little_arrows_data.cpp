/*
 * Holds the single theme object both arrow classes share and hands out its handle.
 */
#include "controls/little_arrows/little_arrows_data.h"

namespace little_arrows {

theme::ClassTheme littleArrowsTheme(L"Spin");

HTHEME_HANDLE DrawingTheme() { return littleArrowsTheme.Handle(); }

}  // namespace little_arrows
