// Instance data of a BevelButton, laid out as the host reads and writes it through the
// property rows, and the two lists the instance owns.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "controls/bevel_button/bevel_button_values.h"
#include "host/host_types.h"
#include "host/picture_description.h"
#include "registry/definition_records.h"
#include "theme/class_theme.h"

extern ControlDefinition BevelButtonDefinition;

namespace bevel_button {

// One row of the pop-up menu; separators count as rows and have no text.
struct MenuRow {
    HostString text;  // one lock held; null for a separator
    uint8_t isSeparator;
};

// The two lists the instance owns, each one block of the plugin's (bevel_button_rows.h,
// bevel_button_receivers.h). The host never reads them: no property row names their words.
struct RowTable;
struct ReceiverTable;

struct BevelButtonData {
    uint32_t reserved0;
    HostString Caption;         // 4: one lock held
    uint32_t reserved8;
    int32_t HasMenu;            // 12
    uint32_t reserved16;
    int32_t IconAlign;          // 20
    int32_t CaptionAlign;       // 24
    int32_t CaptionPlacement;   // 28
    int16_t MenuValue;          // 32
    uint8_t Value;              // 34
    uint8_t reserved35;
    RowTable* rows;             // 36: the menu rows, or null for none
    HostString TextFont;        // 40: one lock held
    int32_t TextSize;           // 44
    uint8_t Bold;               // 48
    uint8_t Italic;             // 49
    uint8_t Underline;          // 50
    uint8_t reserved51;
    PictureDescription iconDescription;  // 52: filled by lockPictureDescription
    HostObject Icon;            // 76: one object reference held
    int32_t IconDX;             // 80
    int32_t IconDY;             // 84
    int32_t CaptionDelta;       // 88
    int32_t Bevel;              // 92
    uint8_t reserved96[12];
    int32_t ButtonType;         // 108
    uint8_t AcceptFocus;        // 112
    uint8_t hasFocus;           // 113
    uint8_t reserved114[2];
    ReceiverTable* receivers;   // 116: the receivers, or null for none
    uint8_t pressed;            // 120
    uint8_t hover;              // 121
    uint8_t mouseDownHandled;   // 122
    // 123, the plugin's own (no row names it, the host never reads it): 1 when the current
    // press already fired Action in mouse down (the keyboard accelerator), so that its drags
    // and release do not click a second time.
    uint8_t actionFiredAtPress;
    // 124, the plugin's own too: which of Caption and TextFont hold the host's own default,
    // a reference handed over as the button's (kCaptionFromHost, kTextFontFromHost).
    uint8_t fromHost;
    uint8_t reserved125[27];
};

static_assert(sizeof(BevelButtonData) == 152, "BevelButtonData is 152 bytes");
static_assert(offsetof(BevelButtonData, Caption) == 4, "Caption at 4");
static_assert(offsetof(BevelButtonData, HasMenu) == 12, "HasMenu at 12");
static_assert(offsetof(BevelButtonData, IconAlign) == 20, "IconAlign at 20");
static_assert(offsetof(BevelButtonData, CaptionAlign) == 24, "CaptionAlign at 24");
static_assert(offsetof(BevelButtonData, CaptionPlacement) == 28, "CaptionPlacement at 28");
static_assert(offsetof(BevelButtonData, MenuValue) == 32, "MenuValue at 32");
static_assert(offsetof(BevelButtonData, Value) == 34, "Value at 34");
static_assert(offsetof(BevelButtonData, rows) == 36, "rows at 36");
static_assert(offsetof(BevelButtonData, TextFont) == 40, "TextFont at 40");
static_assert(offsetof(BevelButtonData, TextSize) == 44, "TextSize at 44");
static_assert(offsetof(BevelButtonData, Bold) == 48, "Bold at 48");
static_assert(offsetof(BevelButtonData, Italic) == 49, "Italic at 49");
static_assert(offsetof(BevelButtonData, Underline) == 50, "Underline at 50");
static_assert(offsetof(BevelButtonData, iconDescription) == 52, "iconDescription at 52");
static_assert(offsetof(BevelButtonData, iconDescription) + offsetof(PictureDescription, width) == 60,
              "icon width at 60");
static_assert(offsetof(BevelButtonData, iconDescription) + offsetof(PictureDescription, height) == 64,
              "icon height at 64");
static_assert(offsetof(BevelButtonData, iconDescription) + offsetof(PictureDescription, drawFlag) == 72,
              "icon flag byte at 72");
static_assert(offsetof(BevelButtonData, Icon) == 76, "Icon at 76");
static_assert(offsetof(BevelButtonData, IconDX) == 80, "IconDX at 80");
static_assert(offsetof(BevelButtonData, IconDY) == 84, "IconDY at 84");
static_assert(offsetof(BevelButtonData, CaptionDelta) == 88, "CaptionDelta at 88");
static_assert(offsetof(BevelButtonData, Bevel) == 92, "Bevel at 92");
static_assert(offsetof(BevelButtonData, ButtonType) == 108, "ButtonType at 108");
static_assert(offsetof(BevelButtonData, AcceptFocus) == 112, "AcceptFocus at 112");
static_assert(offsetof(BevelButtonData, hasFocus) == 113, "hasFocus at 113");
static_assert(offsetof(BevelButtonData, receivers) == 116, "receivers at 116");
static_assert(offsetof(BevelButtonData, pressed) == 120, "pressed at 120");
static_assert(offsetof(BevelButtonData, hover) == 121, "hover at 121");
static_assert(offsetof(BevelButtonData, mouseDownHandled) == 122, "mouseDownHandled at 122");
static_assert(offsetof(BevelButtonData, actionFiredAtPress) == 123, "actionFiredAtPress at 123");
static_assert(offsetof(BevelButtonData, fromHost) == 124, "fromHost at 124");

inline BevelButtonData* Data(ControlInstance instance) {
    return InstanceData<BevelButtonData>(instance, BevelButtonDefinition);
}

// The class-wide "Toolbar" theme shared by every bevel button; its Handle() is null while
// visual styles were off at the latest construction.
extern theme::ClassTheme bevelButtonTheme;

// The handle a button is drawn themed with, and follows the pointer for, or null for the
// classic look: only the toolbar bevel has a themed form.
HTHEME_HANDLE DrawingTheme(const BevelButtonData& data);

// Event rows of the definition, in this order.
enum EventRow { kMouseUpEvent, kMouseDownEvent, kActionEvent, kGotFocusEvent, kLostFocusEvent, kEventRows };

inline const EventEntry& Event(EventRow row) { return BevelButtonDefinition.events[row]; }

}  // namespace bevel_button
