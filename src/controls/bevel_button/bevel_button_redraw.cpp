#include "controls/bevel_button/bevel_button_redraw.h"

#include <vssym32.h>

#include "controls/bevel_button/bevel_button_caption.h"
#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/draw_bevel_button.h"
#include "controls/bevel_button/bevel_button_geometry.h"
#include "host/host_binding.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"

namespace bevel_button {
namespace {

// The host reads Bevel and ButtonType back after a drawing, folded.
void FoldUnsupportedBevel(BevelButtonData& d) {
    // The folded pair is written back into the button's data, so Gather, which runs later in Draw,
    // sees it too.
    const FoldedBevel folded = FoldBevel(d.Bevel, d.ButtonType);
    d.Bevel = folded.bevel;
    d.ButtonType = folded.buttonType;
}

// hostWindow stays null without a tab control, as DrawParentBackground reads it only to find the
// tab control's place.
ParentBackground ParentOf(ControlInstance instance) {
    ParentBackground parent = {host::QORAGetControlHandle(instance), nullptr, nullptr};
    parent.tab = support::EnclosingTabControl(parent.control);
    if (parent.tab) parent.hostWindow = host::QORAGetWindowHandle(host::getControlWindow(instance));
    return parent;
}

BevelButtonLook Gather(ControlInstance instance, const BevelButtonData& d, const text::StringRef& caption,
                       POINT deviceShift) {
    BevelButtonLook look = {};
    look.enabled = host::QORAGetControlEnabled(instance);
    look.theme = DrawingTheme(d);
    look.pressed = d.pressed != 0;
    look.value = d.Value != 0;
    look.hover = d.hover != 0;
    look.hasFocus = d.hasFocus != 0;
    look.bevel = d.Bevel;
    look.hasMenu = d.HasMenu;
    look.icon = {d.Icon, d.iconDescription.width, d.iconDescription.height, d.iconDescription.drawFlag,
                 host::drawPicturePrimitive};
    look.iconAlign = d.IconAlign;
    look.iconDX = d.IconDX;
    look.iconDY = d.IconDY;
    look.captionPlacement = d.CaptionPlacement;
    look.captionAlign = d.CaptionAlign;
    look.captionDelta = d.CaptionDelta;
    look.font = {host::StringText(d.TextFont), d.TextSize,           d.Bold != 0,
                 d.Italic != 0,               d.Underline != 0,     host::QORAGetWin32Charset()};
    look.caption = caption;
    if (look.theme && look.enabled && ThemedButtonState(look.pressed, look.value, look.hover) == TS_NORMAL)
        look.parent = ParentOf(instance);
    look.deviceShift = deviceShift;
    return look;
}

// The caption is interpreted before the graphics are taken, as hosts have always seen it.
template <typename... Placement>
void Draw(ControlInstance instance, HostGraphics graphics, Placement... placement) {
    BevelButtonData& d = *Data(instance);
    FoldUnsupportedBevel(d);
    const text::StringRef caption = InterpretedCaption(d.Caption);
    const support::GraphicsLease lease(instance, graphics, placement...);
    if (!lease.Dc()) return;
    DrawBevelButton(lease.Dc(), support::ToRect(lease.Bounds()), Gather(instance, d, caption, lease.DeviceShift()));
}

}  // namespace

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) { Draw(instance, graphics); }

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    Draw(instance, graphics, support::OffscreenBounds::kShiftedByOrigin);
}

void DrawAtOnce(ControlInstance instance) { Draw(instance, nullptr); }

}  // namespace bevel_button
