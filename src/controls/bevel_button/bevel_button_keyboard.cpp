#include "controls/bevel_button/bevel_button_keyboard.h"

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_mouse.h"
#include "host/host_binding.h"
#include "host/host_values.h"
#include "support/keyboard_click.h"
#include "support/event_firing.h"

namespace bevel_button {
namespace {

void SetFocus(ControlInstance instance, uint8_t focused, EventRow event) {
    BevelButtonData* data = BevelData(instance);
    if (!data->AcceptFocus) return;
    data->hasFocus = focused;
    host::QORAInvalidateControl(instance);
    support::FireEvent(instance, BevelEvent(event));
}

}  // namespace

void QORA_CALL GainedFocus(ControlInstance instance) { SetFocus(instance, 1, kGotFocusEvent); }
void QORA_CALL LostFocus(ControlInstance instance) { SetFocus(instance, 0, kLostFocusEvent); }

HostBoolean QORA_CALL AcceptFocusCallback(ControlInstance instance) {
    return BevelData(instance)->AcceptFocus != 0;
}

HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t, int32_t modifiers) {
    if (!BevelData(instance)->hasFocus) return false;
    if (charCode != host::kSpaceKey && charCode != host::kReturnKey) return false;
    support::ClickAtCentre(instance, MouseDown, MouseUp, modifiers);
    return true;
}

}  // namespace bevel_button
