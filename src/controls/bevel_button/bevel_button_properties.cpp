#include "controls/bevel_button/bevel_button_properties.h"

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"

namespace bevel_button {

// Without a lock to hand over, the host gets no caption rather than one it would release.
HostString QORA_CALL CaptionGetter(ControlInstance instance, int32_t) {
    if (!CanLockStrings()) return nullptr;
    HostString caption = BevelData(instance)->Caption;
    host::QORALockString(caption);
    return caption;
}

void QORA_CALL CaptionSetter(ControlInstance instance, int32_t, HostString caption) {
    BevelButtonData* data = BevelData(instance);
    HostString kept = KeepString(caption);
    host::QORAUnlockString(data->Caption);
    data->Caption = kept;
    CaptionChanged(instance);
}

void CaptionChanged(ControlInstance instance) {
    host::QORAInvalidateControl(instance);
    HostString interpreted = host::PluginInterpretConstantValue(BevelData(instance)->Caption);
    host::QORASetAccelerator(instance, interpreted);
    host::ReleaseInterpretedValue(interpreted);
}

void QORA_CALL IconSetter(ControlInstance instance, int32_t, HostObject icon) {
    BevelButtonData* data = BevelData(instance);
    HostObject kept = KeepObject(icon);
    if (data->Icon) ReleaseIcon(data->Icon);
    data->Icon = kept;
    if (kept) host::lockPictureDescription(kept, &data->iconDescription);
    host::QORAInvalidateControl(instance);
}

void QORA_CALL ValueSetter(ControlInstance instance, int32_t, int32_t value) {
    BevelData(instance)->Value = static_cast<uint8_t>(value & 0xFF);
    host::QORAInvalidateControl(instance);
}

int32_t QORA_CALL MenuValueGetter(ControlInstance instance, int32_t) { return BevelData(instance)->MenuValue; }

void QORA_CALL MenuValueSetter(ControlInstance instance, int32_t, int32_t value) {
    BevelData(instance)->MenuValue = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

void QORA_CALL TextFontSetter(ControlInstance instance, int32_t, HostString font) {
    BevelButtonData* data = BevelData(instance);
    HostString kept = KeepString(font);
    host::QORAUnlockString(data->TextFont);
    data->TextFont = kept;
}

}  // namespace bevel_button
