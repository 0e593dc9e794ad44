// Definition record of the PopupArrow class.
#include <stddef.h>

#include "controls/popup_arrow/popup_arrow_callbacks.h"
#include "controls/popup_arrow/popup_arrow_data.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

// The host shows its own texts for these.
const char* const facingNames[] = {"=#499", "=#500", "=#501", "=#502", "=#503", "=#504", "=#505", "=#506"};

PropertyEntry popupArrowProperties[] = {
    {"Appearance", "Facing", "Integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, offsetof(PopupArrowData, facing), nullptr,
     8, facingNames},
};

EventEntry popupArrowEvents[] = {
    {"MouseDown(X As Integer, Y As Integer) As Boolean", 0},
    {"MouseDrag(X As Integer, Y As Integer)", 0},
    {"MouseUp(X As Integer, Y As Integer)", 0},
};

BehaviourTable popupArrowBehaviour = {
    nullptr,                          // 0 construct
    nullptr,                          // 1 destruct
    popup_arrow::Redraw,              // 2
    popup_arrow::MouseDown,           // 3
    popup_arrow::MouseDrag,           // 4
    popup_arrow::MouseUp,             // 5
    nullptr,                          // 6 gained focus
    nullptr,                          // 7 lost focus
    nullptr,                          // 8 key down
    support::OpenCallback,            // 9
    support::CloseCallback,           // 10
    nullptr,                          // 11 idle
    popup_arrow::OffscreenRedraw,     // 12
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 13-18
    support::StateChangedCallback,    // 19
    nullptr,                          // 20 action
    support::NativeHandleCallback,    // 21
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 22-27
};

}  // namespace

ControlDefinition PopupArrowDefinition = {
    kDefinitionVersion, "PopupArrow", sizeof(PopupArrowData), 0xD0, 184, 185, 10, 10,
    popupArrowProperties, 1, nullptr, 0, popupArrowEvents, 3, &popupArrowBehaviour, 0,
    nullptr, 0, nullptr, nullptr, 0, nullptr, 0,
};
