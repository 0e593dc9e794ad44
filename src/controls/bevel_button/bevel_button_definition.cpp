// Definition record of the BevelButton class: its property, method, event and attribute
// rows and its behaviour slots.
#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_keyboard.h"
#include "controls/bevel_button/bevel_button_lifecycle.h"
#include "controls/bevel_button/bevel_button_mouse.h"
#include "controls/bevel_button/bevel_button_properties.h"
#include "controls/bevel_button/bevel_button_redraw.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"

namespace {

using namespace bevel_button;

const char* const kCaptionAlignValues[] = {"=#484", "=#485", "=#486", "=#487"};
const char* const kCaptionPlacementValues[] = {"=#488", "=#489", "=#490", "=#491", "=#492", "=#493"};
const char* const kIconAlignValues[] = {"=#474", "=#475", "=#476", "=#477", "=#478",
                                        "=#479", "=#480", "=#481", "=#482", "=#483"};
const char* const kBevelValues[] = {"=#468", "=#469", "=#470", "=#241", "=#240", "=#242", "=#243", "=#244"};
const char* const kHasMenuValues[] = {"=#494", "=#495", "=#496"};
const char* const kButtonTypeValues[] = {"=#471", "=#472", "=#473"};

#define ENUM(values) sizeof(values) / sizeof(values[0]), values
#define NO_ENUM 0, nullptr
#define FIELD(name) static_cast<int32_t>(offsetof(BevelButtonData, name))

PropertyEntry bevelButtonProperties[] = {
    {"Appearance", "Caption", "String", 0, RowProc(CaptionGetter), RowProc(CaptionSetter), 0, nullptr, NO_ENUM},
    {"Appearance", "CaptionAlign", "Integer", 1, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::CaptionAlign>),
     FIELD(CaptionAlign), nullptr, ENUM(kCaptionAlignValues)},
    {"Appearance", "CaptionPlacement", "Integer", 1, DIRECT_ACCESS,
     RowProc(IntegerSetter<&BevelButtonData::CaptionPlacement>), FIELD(CaptionPlacement), nullptr,
     ENUM(kCaptionPlacementValues)},
    {"Appearance", "CaptionDelta", "Integer", 1, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::CaptionDelta>),
     FIELD(CaptionDelta), nullptr, NO_ENUM},
    {"Appearance", "Icon", "Picture", 1, DIRECT_ACCESS, RowProc(IconSetter), FIELD(Icon), nullptr, NO_ENUM},
    {"Appearance", "IconAlign", "Integer", 1, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconAlign>),
     FIELD(IconAlign), nullptr, ENUM(kIconAlignValues)},
    {"Appearance", "IconDX", "Integer", 1, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconDX>),
     FIELD(IconDX), nullptr, NO_ENUM},
    {"Appearance", "IconDY", "Integer", 1, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconDY>),
     FIELD(IconDY), nullptr, NO_ENUM},
    {"Appearance", "Bevel", "Integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Bevel), nullptr, ENUM(kBevelValues)},
    {"Appearance", "HasMenu", "Integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(HasMenu), nullptr,
     ENUM(kHasMenuValues)},
    {"Initial State", "Value", "Boolean", 1, DIRECT_ACCESS, RowProc(ValueSetter), FIELD(Value), nullptr, NO_ENUM},
    {"Initial State", "MenuValue", "Integer", 1, RowProc(MenuValueGetter), RowProc(MenuValueSetter), 0, nullptr,
     NO_ENUM},
    {"Behavior", "ButtonType", "integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(ButtonType), nullptr,
     ENUM(kButtonTypeValues)},
    {"Behavior", "AcceptFocus", "Boolean", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(AcceptFocus), nullptr, NO_ENUM},
    {"Font", "TextFont", "string", 1, DIRECT_ACCESS, RowProc(TextFontSetter), FIELD(TextFont), nullptr, NO_ENUM},
    {"Font", "TextSize", "integer", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(TextSize), nullptr, NO_ENUM},
    {"Font", "Bold", "boolean", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Bold), nullptr, NO_ENUM},
    {"Font", "Italic", "boolean", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Italic), nullptr, NO_ENUM},
    {"Font", "Underline", "boolean", 1, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Underline), nullptr, NO_ENUM},
};

#undef ENUM
#undef NO_ENUM
#undef FIELD

MethodEntry bevelButtonMethods[] = {
    {RowProc(DeleteAllRows), nullptr, "DeleteAllRows", 0},
    {RowProc(AddRow), nullptr, "AddRow(text As String)", 0},
    {RowProc(AddSeparator), nullptr, "AddSeparator", 0},
    {RowProc(RemoveRow), nullptr, "RemoveRow(row As Integer)", 0},
    {RowProc(InsertRow), nullptr, "InsertRow(row As Integer, text As String)", 0},
    {RowProc(ListRead), RowProc(ListAssign), "List(row As Integer) As String", 0},
    {RowProc(AddActionNotificationReceiver), nullptr,
     "addActionNotificationReceiver(receiver As actionNotificationReceiver)", 0},
    {RowProc(RemoveActionNotificationReceiver), nullptr,
     "removeActionNotificationReceiver(receiver As actionNotificationReceiver)", 0},
};

static_assert(sizeof(bevelButtonMethods) / sizeof(bevelButtonMethods[0]) == kBevelButtonMethodCount,
              "registration keeps room for exactly these rows in their old layout");

// In the order of bevel_button::EventRow.
EventEntry bevelButtonEvents[] = {
    {"MouseUp(X As Integer, Y As Integer) As Boolean", 0},
    {"MouseDown(X As Integer, Y As Integer) As Boolean", 0},
    {"Action", 0},
    {"GotFocus", 0},
    {"LostFocus", 0},
};

const char bevelButtonInterfaces[] = "ActionSource";

AttributeEntry bevelButtonAttributes[] = {
    {"ActionSource", "%1 pressed", ""},
};

BehaviourTable bevelButtonBehaviour = {
    Construct,                       // 0
    Destruct,                        // 1
    bevel_button::Redraw,            // 2
    MouseDown,                       // 3
    MouseDrag,                       // 4
    MouseUp,                         // 5
    GainedFocus,                     // 6
    LostFocus,                       // 7
    KeyDown,                         // 8
    support::OpenCallback,           // 9
    support::CloseCallback,          // 10
    nullptr,                         // 11 idle
    bevel_button::OffscreenRedraw,   // 12
    nullptr,                         // 13 special background
    ConstantChanging,                // 14
    DroppedNewInstance,              // 15
    MouseEnter,                      // 16
    MouseExit,                       // 17
    nullptr,                         // 18 mouse move
    support::StateChangedCallback,   // 19
    ActionCallback,                  // 20
    support::NativeHandleCallback,   // 21
    nullptr, nullptr, nullptr,       // 22-24
    AcceptFocusCallback,             // 25
    nullptr, nullptr,                // 26-27
};

}  // namespace

ControlDefinition BevelButtonDefinition = {
    kDefinitionVersion, "BevelButton", sizeof(BevelButtonData), 0x1D8, 172, 173, 60, 22,
    bevelButtonProperties, sizeof(bevelButtonProperties) / sizeof(bevelButtonProperties[0]),
    bevelButtonMethods, sizeof(bevelButtonMethods) / sizeof(bevelButtonMethods[0]),
    bevelButtonEvents, sizeof(bevelButtonEvents) / sizeof(bevelButtonEvents[0]),
    &bevelButtonBehaviour, 0,
    nullptr, 0,
    bevelButtonInterfaces, bevelButtonAttributes, sizeof(bevelButtonAttributes) / sizeof(bevelButtonAttributes[0]),
    nullptr, 0,
};
