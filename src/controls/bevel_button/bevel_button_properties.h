// Getters and setters of the BevelButton property rows that run plugin code. Every
// setter takes (instance, the row's parameter, new value) and ignores the parameter.
#pragma once

#include <stdint.h>

#include "controls/bevel_button/bevel_button_data.h"
#include "host/host_binding.h"
#include "host/host_types.h"

namespace bevel_button {

HostString QORA_CALL CaptionGetter(ControlInstance instance, int32_t param);  // caller owns a lock
void QORA_CALL CaptionSetter(ControlInstance instance, int32_t param, HostString caption);
// Invalidates and hands the interpreted caption to the host as the accelerator source.
void CaptionChanged(ControlInstance instance);

// CaptionAlign, CaptionPlacement, CaptionDelta, IconAlign, IconDX, IconDY: stores the
// value unchecked and invalidates.
template <int32_t BevelButtonData::*Field>
void QORA_CALL IntegerSetter(ControlInstance instance, int32_t, int32_t value) {
    Data(instance)->*Field = value;
    host::QORAInvalidateControl(instance);
}
void QORA_CALL IconSetter(ControlInstance instance, int32_t param, HostObject icon);
void QORA_CALL ValueSetter(ControlInstance instance, int32_t param, int32_t value);
int32_t QORA_CALL MenuValueGetter(ControlInstance instance, int32_t param);
void QORA_CALL MenuValueSetter(ControlInstance instance, int32_t param, int32_t value);
void QORA_CALL TextFontSetter(ControlInstance instance, int32_t param, HostString font);

}  // namespace bevel_button
