// Definition record of the Placard class.
#include <stddef.h>

#include "controls/placard/placard_callbacks.h"
#include "controls/placard/placard_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

PropertyEntry placardProperties[] = {
    {"Initial State", "Value", "Boolean", 1, DIRECT_ACCESS, RowProc(placard::SetValue), offsetof(PlacardData, value),
     nullptr, 0, nullptr},
};

EventEntry placardEvents[] = {
    {"MouseDown(X As Integer, Y As Integer) As Boolean", 0},
    {"MouseDrag(X As Integer, Y As Integer)", 0},
    {"MouseUp(X As Integer, Y As Integer)", 0},
};

BehaviourTable placardBehaviour = {
    placard::Construct,               // 0
    nullptr,                          // 1 destruct
    placard::Redraw,                  // 2
    placard::MouseDown,               // 3
    placard::MouseDrag,               // 4
    placard::MouseUp,                 // 5
    nullptr, nullptr, nullptr,        // 6-8 gained focus, lost focus, key down
    nullptr,                          // 9 open
    support::CloseCallback,           // 10
    nullptr,                          // 11 idle
    placard::OffscreenRedraw,         // 12
    placard::SpecialBackground,       // 13
    nullptr, nullptr, nullptr, nullptr, nullptr,  // 14-18
    support::StateChangedCallback,    // 19
    nullptr,                          // 20 action
    support::NativeHandleCallback,    // 21
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 22-27
};

}  // namespace

ControlDefinition PlacardDefinition = {
    kDefinitionVersion, "Placard", sizeof(PlacardData), 0x158, 186, 187, 64, 64,
    placardProperties, 1, nullptr, 0, placardEvents, 3, &placardBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
