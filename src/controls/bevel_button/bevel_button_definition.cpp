// Definition record of the BevelButton class: its property, method, event and attribute
// rows and its behaviour slots.
#include <stddef.h>

#include "controls/bevel_button/bevel_button_data.h"
#include "controls/bevel_button/bevel_button_keyboard.h"
#include "controls/bevel_button/bevel_button_lifecycle.h"
#include "controls/bevel_button/bevel_button_mouse.h"
#include "controls/bevel_button/bevel_button_properties.h"
#include "controls/bevel_button/bevel_button_redraw.h"
#include "controls/bevel_button/bevel_button_receivers.h"
#include "controls/bevel_button/bevel_button_rows.h"
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "registry/named_values.h"
#include "support/default_behaviour.h"

namespace {

using namespace bevel_button;
using registry::Appearance;
using registry::Behavior;
using registry::CountOf;
using registry::Declares;
using registry::InitialState;
using registry::Method;
namespace named = named_values;

constexpr PropertyEntry kProperties[] = {
    Appearance("Caption", "String").Getter(CaptionGetter).Setter(CaptionSetter),
    Appearance("CaptionAlign", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, CaptionAlign))
        .Setter(IntegerSetter<&BevelButtonData::CaptionAlign>).Values(named::CaptionAlign::kEntries),
    Appearance("CaptionPlacement", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, CaptionPlacement))
        .Setter(IntegerSetter<&BevelButtonData::CaptionPlacement>).Values(named::CaptionPlacement::kEntries),
    Appearance("CaptionDelta", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, CaptionDelta))
        .Setter(IntegerSetter<&BevelButtonData::CaptionDelta>),
    Appearance("Icon", "Picture").Redrawn().ReadAt(offsetof(BevelButtonData, Icon)).Setter(IconSetter),
    Appearance("IconAlign", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, IconAlign))
        .Setter(IntegerSetter<&BevelButtonData::IconAlign>).Values(named::IconAlign::kEntries),
    Appearance("IconDX", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, IconDX))
        .Setter(IntegerSetter<&BevelButtonData::IconDX>),
    Appearance("IconDY", "Integer").Redrawn().ReadAt(offsetof(BevelButtonData, IconDY))
        .Setter(IntegerSetter<&BevelButtonData::IconDY>),
    Appearance("Bevel", "Integer").Redrawn().DirectAt(offsetof(BevelButtonData, Bevel)).Values(named::Bevel::kEntries),
    Appearance("HasMenu", "Integer").Redrawn().DirectAt(offsetof(BevelButtonData, HasMenu))
        .Values(named::HasMenu::kEntries),
    InitialState("Value", "Boolean").Redrawn().ReadAt(offsetof(BevelButtonData, Value)).Setter(ValueSetter),
    InitialState("MenuValue", "Integer").Redrawn().Getter(MenuValueGetter).Setter(MenuValueSetter),
    Behavior("ButtonType", "integer").Redrawn().DirectAt(offsetof(BevelButtonData, ButtonType))
        .Values(named::ButtonType::kEntries),
    Behavior("AcceptFocus", "Boolean").Redrawn().DirectAt(offsetof(BevelButtonData, AcceptFocus)),
    registry::Font("TextFont", "string").Redrawn().ReadAt(offsetof(BevelButtonData, TextFont)).Setter(TextFontSetter),
    registry::Font("TextSize", "integer").Redrawn().DirectAt(offsetof(BevelButtonData, TextSize)),
    registry::Font("Bold", "boolean").Redrawn().DirectAt(offsetof(BevelButtonData, Bold)),
    registry::Font("Italic", "boolean").Redrawn().DirectAt(offsetof(BevelButtonData, Italic)),
    registry::Font("Underline", "boolean").Redrawn().DirectAt(offsetof(BevelButtonData, Underline)),
};

constexpr MethodEntry kMethods[] = {
    Method("DeleteAllRows", DeleteAllRows),
    Method("AddRow(text As String)", AddRow),
    Method("AddSeparator", AddSeparator),
    Method("RemoveRow(row As Integer)", RemoveRow),
    Method("InsertRow(row As Integer, text As String)", InsertRow),
    Method("List(row As Integer) As String", ListRead, ListAssign),
    Method("addActionNotificationReceiver(receiver As actionNotificationReceiver)", AddActionNotificationReceiver),
    Method("removeActionNotificationReceiver(receiver As actionNotificationReceiver)",
           RemoveActionNotificationReceiver),
};
constexpr auto kMethodRows = registry::MakeMethodRows(kMethods);

// The position of a declaration is its EventRow number, which BevelEvent uses to index the
// finished rows. The array is constexpr so that the checks below can read its text while
// compiling.
constexpr const char* kEventDeclarations[] = {
    "MouseUp(X As Integer, Y As Integer) As Boolean",
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "Action",
    "GotFocus",
    "LostFocus",
};
static_assert(CountOf(kEventDeclarations) == kEventRows, "one declaration per event row");
// The count check above would miss two declarations that had changed places. With MouseUp and
// MouseDown swapped, BevelEvent(kMouseUpEvent) would still return row 0, which would then be the
// MouseDown event.
static_assert(Declares(kEventDeclarations[kMouseUpEvent], "MouseUp") &&
                  Declares(kEventDeclarations[kMouseDownEvent], "MouseDown") &&
                  Declares(kEventDeclarations[kActionEvent], "Action") &&
                  Declares(kEventDeclarations[kGotFocusEvent], "GotFocus") &&
                  Declares(kEventDeclarations[kLostFocusEvent], "LostFocus"),
              "event rows in the order of bevel_button::EventRow");
// The definition keeps only a pointer to these rows, so they live at namespace scope, as long as
// the module itself.
registry::EventRows<kEventRows> bevelButtonEvents = registry::MakeEventRows(kEventDeclarations);

constexpr char kInterfaces[] = "ActionSource";

constexpr AttributeEntry kAttributes[] = {
    {"ActionSource", "%1 pressed", ""},
};

constexpr BehaviourTable kBehaviour = [] {
    BehaviourTable b = support::DefaultBehaviour();
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = bevel_button::Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus;
    b.lostFocus = LostFocus;
    b.keyDown = KeyDown;
    b.offscreenRedraw = bevel_button::OffscreenRedraw;
    b.constantChanging = ConstantChanging;
    b.droppedNewInstance = DroppedNewInstance;
    b.mouseEnter = MouseEnter;
    b.mouseExit = MouseExit;
    b.action = ActionCallback;
    b.acceptFocus = AcceptFocusCallback;
    return b;
}();

constexpr ControlDefinition kDefinition = [] {
    ControlDefinition d = registry::NewDefinition("BevelButton", sizeof(BevelButtonData),
                                                  host::kClassFlagsBits3_4_6_7_8, 172, 173, 60, 22);
    d.properties = kProperties;
    d.propertyCount = CountOf(kProperties);
    d.methods = kMethodRows.rows;
    d.methodCount = CountOf(kMethodRows.rows);
    d.events = bevelButtonEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &kBehaviour;
    d.interfaces = kInterfaces;
    d.attributes = kAttributes;
    d.attributeCount = CountOf(kAttributes);
    return d;
}();

}  // namespace

// Writable, as the host writes into it during registration; a copy of the record built
// at compile time, so it is data in the file and no code runs to fill it.
ControlDefinition BevelButtonDefinition = kDefinition;
const registry::RegisteredClass BevelButtonClass = {&BevelButtonDefinition, kMethodRows.oldHostRows};
