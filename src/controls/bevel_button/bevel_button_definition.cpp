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
#include "host/host_values.h"
#include "registry/control_definitions.h"
#include "registry/definition_builder.h"
#include "support/control_services.h"

namespace {

using namespace bevel_button;
using registry::CountOf;
using registry::Declares;

const char* const kCaptionAlignValues[] = {"=#484", "=#485", "=#486", "=#487"};
const char* const kCaptionPlacementValues[] = {"=#488", "=#489", "=#490", "=#491", "=#492", "=#493"};
const char* const kIconAlignValues[] = {"=#474", "=#475", "=#476", "=#477", "=#478",
                                        "=#479", "=#480", "=#481", "=#482", "=#483"};
const char* const kBevelValues[] = {"=#468", "=#469", "=#470", "=#241", "=#240", "=#242", "=#243", "=#244"};
const char* const kHasMenuValues[] = {"=#494", "=#495", "=#496"};
const char* const kButtonTypeValues[] = {"=#471", "=#472", "=#473"};

// Each of these fills the last two fields of a property row, the count and the array, so a list
// that gains an entry needs no count changed by hand: ENUM(kHasMenuValues) becomes 3,
// kHasMenuValues.
#define ENUM(values) CountOf(values), values
#define NO_ENUM 0, nullptr
// The byte offset of a field within the instance data, for rows the host reads or writes directly;
// FIELD(Bevel) is 92.
#define FIELD(name) static_cast<int32_t>(offsetof(BevelButtonData, name))

// Carried by every property row except Caption, which is registered without flags.
const uint32_t kRedrawn = host::kRowRedrawnAfterStore;

// A DIRECT_ACCESS entry lets the host use the field at the row's offset itself; otherwise the
// named function does the work. Caption and MenuValue have functions both ways and so give offset
// 0. MenuValue is declared Integer but kept in 16 bits at 32, so a direct 4-byte access there
// would also take in Value at 34. The directly accessed Integer fields are all int32_t and the
// Boolean ones uint8_t; keep type and field width in step. TextFont and Icon are read directly but
// stored through setters, because the instance holds a reference to each.
PropertyEntry bevelButtonProperties[] = {
    {"Appearance", "Caption", "String", host::kRowFlagsNone, RowProc(CaptionGetter), RowProc(CaptionSetter), 0, nullptr, NO_ENUM},
    {"Appearance", "CaptionAlign", "Integer", kRedrawn, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::CaptionAlign>),
     FIELD(CaptionAlign), nullptr, ENUM(kCaptionAlignValues)},
    {"Appearance", "CaptionPlacement", "Integer", kRedrawn, DIRECT_ACCESS,
     RowProc(IntegerSetter<&BevelButtonData::CaptionPlacement>), FIELD(CaptionPlacement), nullptr,
     ENUM(kCaptionPlacementValues)},
    {"Appearance", "CaptionDelta", "Integer", kRedrawn, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::CaptionDelta>),
     FIELD(CaptionDelta), nullptr, NO_ENUM},
    {"Appearance", "Icon", "Picture", kRedrawn, DIRECT_ACCESS, RowProc(IconSetter), FIELD(Icon), nullptr, NO_ENUM},
    {"Appearance", "IconAlign", "Integer", kRedrawn, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconAlign>),
     FIELD(IconAlign), nullptr, ENUM(kIconAlignValues)},
    {"Appearance", "IconDX", "Integer", kRedrawn, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconDX>),
     FIELD(IconDX), nullptr, NO_ENUM},
    {"Appearance", "IconDY", "Integer", kRedrawn, DIRECT_ACCESS, RowProc(IntegerSetter<&BevelButtonData::IconDY>),
     FIELD(IconDY), nullptr, NO_ENUM},
    {"Appearance", "Bevel", "Integer", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Bevel), nullptr, ENUM(kBevelValues)},
    {"Appearance", "HasMenu", "Integer", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(HasMenu), nullptr,
     ENUM(kHasMenuValues)},
    {"Initial State", "Value", "Boolean", kRedrawn, DIRECT_ACCESS, RowProc(ValueSetter), FIELD(Value), nullptr, NO_ENUM},
    {"Initial State", "MenuValue", "Integer", kRedrawn, RowProc(MenuValueGetter), RowProc(MenuValueSetter), 0, nullptr,
     NO_ENUM},
    {"Behavior", "ButtonType", "integer", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(ButtonType), nullptr,
     ENUM(kButtonTypeValues)},
    {"Behavior", "AcceptFocus", "Boolean", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(AcceptFocus), nullptr, NO_ENUM},
    {"Font", "TextFont", "string", kRedrawn, DIRECT_ACCESS, RowProc(TextFontSetter), FIELD(TextFont), nullptr, NO_ENUM},
    {"Font", "TextSize", "integer", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(TextSize), nullptr, NO_ENUM},
    {"Font", "Bold", "boolean", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Bold), nullptr, NO_ENUM},
    {"Font", "Italic", "boolean", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Italic), nullptr, NO_ENUM},
    {"Font", "Underline", "boolean", kRedrawn, DIRECT_ACCESS, DIRECT_ACCESS, FIELD(Underline), nullptr, NO_ENUM},
};

#undef ENUM
#undef NO_ENUM
#undef FIELD

// Each row pairs a function with the declaration text given to the host, so the parameters named
// in the text must agree with what the function takes. Only List fills the second slot: ListRead
// answers a read of a row's text and ListAssign takes an assignment to it.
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

// Adding or removing a row stops the build here until kBevelButtonMethodCount is changed too.
static_assert(CountOf(bevelButtonMethods) == kBevelButtonMethodCount,
              "registration keeps room for exactly these rows in their old layout");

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

const char bevelButtonInterfaces[] = "ActionSource";

// The first string repeats the interface name in bevelButtonInterfaces; keep the two the same when
// either is edited.
AttributeEntry bevelButtonAttributes[] = {
    {"ActionSource", "%1 pressed", ""},
};

BehaviourTable bevelButtonBehaviour = [] {
    // Starts with every slot null, so a behaviour not assigned below stays null instead of holding
    // a stray pointer.
    BehaviourTable b = {};
    b.construct = Construct;
    b.destruct = Destruct;
    b.redraw = bevel_button::Redraw;
    b.mouseDown = MouseDown;
    b.mouseDrag = MouseDrag;
    b.mouseUp = MouseUp;
    b.gainedFocus = GainedFocus;
    b.lostFocus = LostFocus;
    // This is the handler from the bevel_button headers. The accelerator source has a helper also
    // called KeyDown, but that one is local to its own file and only asks GetKeyState.
    b.keyDown = KeyDown;
    // Open, close, stateChanged and nativeHandle go to the shared support callbacks; the other
    // slots lead to functions of the bevel button's own.
    b.open = support::OpenCallback;
    b.close = support::CloseCallback;
    b.offscreenRedraw = bevel_button::OffscreenRedraw;
    b.constantChanging = ConstantChanging;
    b.droppedNewInstance = DroppedNewInstance;
    b.mouseEnter = MouseEnter;
    b.mouseExit = MouseExit;
    b.stateChanged = support::StateChangedCallback;
    b.action = ActionCallback;
    b.nativeHandle = support::NativeHandleCallback;
    b.acceptFocus = AcceptFocusCallback;
    return b;
}();

}  // namespace

// BevelData passes this same record to InstanceData to find an instance's fields, so the size
// given here has to be that of BevelButtonData, 152 bytes. The record may be filled only during
// static initialisation, so a static initialiser in another source file must not count on finding
// it complete.
ControlDefinition BevelButtonDefinition = [] {
    ControlDefinition d = registry::NewDefinition("BevelButton", sizeof(BevelButtonData),
                                                  host::kClassFlagsBevelButtonAndImageWell, 172, 173, 60, 22);
    // The tables are attached by address and not copied, and each count is taken from the table it
    // describes, so a new row is picked up without a change here.
    d.properties = bevelButtonProperties;
    d.propertyCount = CountOf(bevelButtonProperties);
    d.methods = bevelButtonMethods;
    d.methodCount = CountOf(bevelButtonMethods);
    d.events = bevelButtonEvents.rows;
    d.eventCount = kEventRows;
    d.behaviour = &bevelButtonBehaviour;
    d.interfaces = bevelButtonInterfaces;
    d.attributes = bevelButtonAttributes;
    d.attributeCount = CountOf(bevelButtonAttributes);
    return d;
}();
