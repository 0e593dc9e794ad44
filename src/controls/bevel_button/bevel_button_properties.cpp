#include "controls/bevel_button/bevel_button_properties.h"

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"

namespace bevel_button {

HostString QORA_CALL CaptionGetter(ControlInstance instance, int32_t) {
    HostString caption = Data(instance)->Caption;
    host::QORALockString(caption);
    return caption;
}

void QORA_CALL CaptionSetter(ControlInstance instance, int32_t, HostString caption) {
    BevelButtonData* data = Data(instance);
    host::QORALockString(caption);
    ReleaseHeldString(data, data->Caption, kCaptionFromHost);
    data->Caption = caption;
    CaptionChanged(instance);
}

void CaptionChanged(ControlInstance instance) {
    host::QORAInvalidateControl(instance);
    HostString interpreted = host::PluginInterpretConstantValue(Data(instance)->Caption);
    host::QORASetAccelerator(instance, interpreted);
    host::ReleaseInterpretedValue(interpreted);
}

void QORA_CALL IconSetter(ControlInstance instance, int32_t, HostObject icon) {
    BevelButtonData* data = Data(instance);
    host::QORALockObject(icon);
    support::ReleasePicture(data->Icon);
    data->Icon = icon;
    if (icon) host::lockPictureDescription(icon, &data->iconDescription);
    host::QORAInvalidateControl(instance);
}

void QORA_CALL ValueSetter(ControlInstance instance, int32_t, int32_t value) {
    Data(instance)->Value = static_cast<uint8_t>(value & 0xFF);
    host::QORAInvalidateControl(instance);
}

int32_t QORA_CALL MenuValueGetter(ControlInstance instance, int32_t) { return Data(instance)->MenuValue; }

void QORA_CALL MenuValueSetter(ControlInstance instance, int32_t, int32_t value) {
    Data(instance)->MenuValue = static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

void QORA_CALL TextFontSetter(ControlInstance instance, int32_t, HostString font) {
    BevelButtonData* data = Data(instance);
    host::QORALockString(font);
    ReleaseHeldString(data, data->TextFont, kTextFontFromHost);
    data->TextFont = font;
}

}  // namespace bevel_button
