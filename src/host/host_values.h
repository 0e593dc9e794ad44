// The values the host stores in the controls' fields and hands to their callbacks, by
// name. Entry i of a property's enumeration stands for the value i.
#pragma once

#include <stdint.h>

namespace host {

// ---- BevelButton ------------------------------------------------------------------------

// Bevel: rings of the classic look, or the visual-styles toolbar button. 3, 5 and 6 have
// no look and are folded to one ring; 7 is folded to one ring on a toggle button.
enum BevelValue : int32_t {
    kBevelOneRing = 0,
    kBevelTwoRings = 1,
    kBevelThreeRings = 2,
    kBevelFoldedThree = 3,
    kBevelToolbar = 4,
    kBevelFoldedFive = 5,
    kBevelFoldedSix = 6,
    kBevelToggleOneRing = 7,
};

// HasMenu: where the pop-up menu opens; any other value opens it at the right, unmarked.
enum HasMenuValue : int32_t { kNoMenu = 0, kMenuBelow = 1, kMenuRight = 2 };

// ButtonType: what a completed click does to Value.
enum ButtonTypeValue : int32_t { kPushButton = 0, kToggleButton = 1, kStickyButton = 2 };

// IconAlign; any other value centres the icon.
enum IconAlignValue : int32_t {
    kIconLeftToo = 0,
    kIconCentred = 1,
    kIconLeft = 2,
    kIconRight = 3,
    kIconTop = 4,
    kIconBottom = 5,
    kIconTopLeft = 6,
    kIconBottomLeft = 7,
    kIconTopRight = 8,
    kIconBottomRight = 9,
};

// CaptionAlign; any other value centres the caption.
enum CaptionAlignValue : int32_t {
    kCaptionFlushLeft = 0,
    kCaptionFlushRight = 1,
    kCaptionFlushLeftToo = 2,
    kCaptionCentred = 3,
};

// CaptionPlacement: the places by the icon apply only while an icon is set; any other
// value leaves the caption to CaptionAlign.
enum CaptionPlacementValue : int32_t {
    kCaptionByAlign = 0,
    kCaptionByAlignDefault = 1,
    kCaptionRightOfIcon = 2,
    kCaptionLeftOfIcon = 3,
    kCaptionBelowIcon = 4,
    kCaptionAboveIcon = 5,
};

// ---- PopupArrow (and the bevel button's classic menu indicator) ----------------------------

// Facing: large triangles in a 9 x 9 box, small ones in 5 x 5; other values have no shape.
enum PopupFacing : int32_t {
    kFacingRightLarge = 0,
    kFacingLeftLarge = 1,
    kFacingUpLarge = 2,
    kFacingDownLarge = 3,
    kFacingRightSmall = 4,
    kFacingLeftSmall = 5,
    kFacingUpSmall = 6,
    kFacingDownSmall = 7,
};
const int32_t kPopupFacings = 8;

// ---- DisclosureTriangle -------------------------------------------------------------------

// Facing of a closed triangle; open it points down whatever the facing, and every value
// but 0 points left.
enum TriangleFacing : int32_t { kClosedPointsRight = 0, kClosedPointsLeft = 1 };

// ---- Keys ---------------------------------------------------------------------------------

// Character codes the host passes to the key-down callbacks.
enum KeyCharacter : int32_t { kReturnKey = 13, kUpArrowKey = 30, kDownArrowKey = 31, kSpaceKey = 32 };

// ---- Definition records -------------------------------------------------------------------

// Class flags: bit sets the host interprets; each class hands over the one it always has.
const uint32_t kClassFlagsPlain = 0xD0;
const uint32_t kClassFlagsPlacard = 0x158;
const uint32_t kClassFlagsBevelButtonAndImageWell = 0x1D8;

// Property row flags.
const uint32_t kRowFlagsNone = 0;
const uint32_t kRowRedrawnAfterStore = 1;  // the host redraws the control after storing

}  // namespace host
