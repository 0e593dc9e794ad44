/*
 * Sets up a button's data with the host's defaults and gives back what it holds at the end. The
 * fromHost bits run through all of it: they are set whenever a default string is taken and passed
 * along whenever a string is released. Construct and Destruct also report to the shared theme
 * binding, so the two calls must stay paired.
 */
#include "controls/bevel_button/bevel_button_lifecycle.h"

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_properties.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "controls/bevel_button/bevel_button_references.h"
#include "host/host_binding.h"

namespace bevel_button {

void QORA_CALL Construct(ControlInstance instance) {
    BevelButtonData* data = Data(instance);
    data->Caption = host::PluginDefaultControlCaption();
    data->CaptionPlacement = CaptionPlacement::Normal;
    data->CaptionAlign = CaptionAlign::Center;
    data->TextFont = host::PluginDefaultControlFont();
    // Plain assignment, as both strings have just been taken from the host and no earlier bits
    // count.
    data->fromHost = kCaptionFromHost | kTextFontFromHost;
    data->TextSize = host::PluginDefaultControlFontSize();
    data->hover = 0;
    data->mouseDownHandled = 0;
    data->AcceptFocus = 0;
    bevelButtonTheme.InstanceConstructed();
}

void QORA_CALL Destruct(ControlInstance instance) {
    BevelButtonData* data = Data(instance);
    ReleaseHeldString(data, data->Caption, kCaptionFromHost);
    // Cleared so that the data keeps no pointer to a string it has given up.
    data->Caption = nullptr;
    ReleaseHeldString(data, data->TextFont, kTextFontFromHost);
    data->TextFont = nullptr;
    FreeRows(data);
    FreeReceivers(data);
    if (data->Icon) {
        support::ReleasePicture(data->Icon);
        data->Icon = nullptr;
    }
    bevelButtonTheme.InstanceDestroyed();
}

void QORA_CALL ConstantChanging(ControlInstance instance) { CaptionChanged(instance); }

void QORA_CALL DroppedNewInstance(ControlInstance instance) {
    BevelButtonData* data = Data(instance);
    // The old font goes first, while TextFont and its bit still describe it; after the assignment
    // below it could no longer be reached. The caption and its bit stay untouched.
    ReleaseHeldString(data, data->TextFont, kTextFontFromHost);
    data->TextFont = host::PluginDefaultControlFont();
    data->fromHost |= kTextFontFromHost;
    data->TextSize = host::PluginDefaultControlFontSize();
}

}  // namespace bevel_button
