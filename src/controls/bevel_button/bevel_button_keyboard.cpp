/*
 * Keeps track of the button's keyboard focus and turns a Space or Return press into a click that
 * runs through the same MouseDown and MouseUp as a real one.
 */
#include "controls/bevel_button/bevel_button_keyboard.h"

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_mouse.h"
#include "host/host_binding.h"
#include "host/host_values.h"
#include "support/focus.h"
#include "support/keyboard_click.h"

namespace bevel_button {
namespace {

void NoteFocus(ControlInstance instance, bool gained, EventRow event) {
    // Hands over the hasFocus flag that KeyDown later tests.
    BevelButtonData* data = Data(instance);
    support::NoteFocus(instance, data->AcceptFocus, data->hasFocus, gained, Event(event));
}

}  // namespace

void QORA_CALL GainedFocus(ControlInstance instance) { NoteFocus(instance, true, kGotFocusEvent); }
void QORA_CALL LostFocus(ControlInstance instance) { NoteFocus(instance, false, kLostFocusEvent); }

HostBoolean QORA_CALL AcceptFocusCallback(ControlInstance instance) {
    return Data(instance)->AcceptFocus != 0;
}

HostBoolean QORA_CALL KeyDown(ControlInstance instance, int32_t charCode, int32_t, int32_t modifiers) {
    // False leaves the key unused; true is returned even when MouseDown ignores the click because
    // the button is disabled.
    if (!Data(instance)->hasFocus) return false;
    if (charCode != host::kSpaceKey && charCode != host::kReturnKey) return false;
    support::ClickAtCentre(instance, MouseDown, MouseUp, modifiers);
    return true;
}

}  // namespace bevel_button
