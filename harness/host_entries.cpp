#include "harness/host_entries.h"

#include <string.h>

#include <sstream>
#include <array>
#include <utility>

#include "harness/emulated_host.h"
#include "host/picture_description.h"
#include "harness/placed_control.h"
#include "harness/log_lines.h"
#include "harness/value_types.h"

namespace harness {
namespace {

EmulatedHost& H() { return *EmulatedHost::Current(); }

// Whether this call of the entry fails, as the test decides (EmulatedHost::failEntry).
bool Fails(const char* entry) { return H().failEntry && H().failEntry(entry); }

// An object or string an entry is handed. A real host may already have freed one whose
// count has reached zero, so the plugin's use of it is misuse: noted, and answered like an
// unknown handle.
HostObjectRecord* LiveObject(HostObject o, const char* entry) {
    HostObjectRecord* record = H().Object(o);
    if (record && record->refCount <= 0) {
        H().NoteError(std::string(entry) + " of a released object");
        return nullptr;
    }
    return record;
}

HostStringRecord* LiveString(HostString s, const char* entry) {
    HostStringRecord* record = H().StringRecord(s);
    if (record && record->refCount <= 0) {
        H().NoteError(std::string(entry) + " of a dead string");
        return nullptr;
    }
    return record;
}

// ---- Strings and objects -----------------------------------------------------------

void QORA_CALL LockString(HostString s) {
    if (!s) return;
    HostStringRecord* record = H().StringRecord(s);
    if (!record) return H().NoteError("QORALockString of an unknown string");
    if (record->refCount <= 0) return H().NoteError("QORALockString of a dead string");
    ++record->refCount;
    ++H().Counts(s).locks;
}

void QORA_CALL UnlockString(HostString s) {
    if (!s) return;
    HostStringRecord* record = H().StringRecord(s);
    if (!record) return H().NoteError("QORAUnlockString of an unknown string");
    if (record->refCount <= 0) return H().NoteError("QORAUnlockString of a dead string");
    ++H().Counts(s).unlocks;
    if (--record->refCount == 0) H().StringDied(record);
}

void QORA_CALL LockObject(HostObject o) {
    if (!o) return;
    HostObjectRecord* record = H().Object(o);
    if (!record) return H().NoteError("QORALockObject of an unknown object");
    if (record->refCount <= 0) return H().NoteError("QORALockObject of a dead object");
    ++record->refCount;
    ++H().Counts(o).locks;
}

void QORA_CALL UnlockObject(HostObject o) {
    if (!o) return;
    HostObjectRecord* record = H().Object(o);
    if (!record) return H().NoteError("QORAUnlockObject of an unknown object");
    if (record->refCount <= 0) return H().NoteError("QORAUnlockObject of a dead object");
    --record->refCount;
    ++H().Counts(o).unlocks;
    if (record->refCount == 0 && record->kind == ObjectKind::Graphics)
        H().DestroyGraphics(reinterpret_cast<GraphicsObject*>(record));
}

HostString HandOver(HostString s) {
    if (s) ++H().Counts(s).handedOver;
    return s;
}

const char* QORA_CALL StringGetCString(HostString s) {
    if (Fails("StringGetCString")) return nullptr;
    HostStringRecord* record = LiveString(s, "StringGetCString");
    return record ? reinterpret_cast<const char*>(record->buffer + 1) : nullptr;
}

// Constants in this host are written "#name"; the emulated host knows none, so the
// value is a fresh copy of the text.
HostString QORA_CALL InterpretConstantValue(HostString s) {
    if (Fails("PluginInterpretConstantValue")) return nullptr;
    HostStringRecord* record = LiveString(s, "PluginInterpretConstantValue");
    if (!record) return nullptr;
    H().AddLog(nullptr, kLogInterpretConstant + H().Bytes(s));
    return HandOver(H().NewString(H().Bytes(s), record->encoding));
}

HostString QORA_CALL DefaultControlFont() {
    return Fails("PluginDefaultControlFont") ? nullptr : HandOver(H().NewString(H().Options().defaultFont));
}
HostString QORA_CALL DefaultControlCaption() {
    return Fails("PluginDefaultControlCaption") ? nullptr : HandOver(H().NewString(H().Options().defaultCaption));
}
int32_t QORA_CALL DefaultControlFontSize() { return H().Options().defaultFontSize; }
double QORA_CALL GetQXVersion() { return H().Options().version; }
int32_t QORA_CALL GetWin32Charset() { return H().Options().win32Charset; }
uint32_t QORA_CALL GetStringEncoding(HostString s) {
    HostStringRecord* record = LiveString(s, "QORAGetStringEncoding");
    return record ? record->encoding : 0;
}

// ---- Receivers, pictures, exceptions -----------------------------------------------

void QORA_CALL PerformAction(HostObject receiver) {
    std::ostringstream text;
    text << kLogPerformAction << receiver;
    H().AddLog(nullptr, text.str());
    if (H().onPerformAction) H().onPerformAction(receiver);
}

void* QORA_CALL GetInterfaceRoutine(HostObject o, const char* interfaceName, const char* routineName) {
    if (Fails("GetInterfaceRoutine")) return nullptr;
    HostObjectRecord* record = LiveObject(o, "GetInterfaceRoutine");
    if (!record || record->kind != ObjectKind::Receiver || !record->performsAction) return nullptr;
    if (!interfaceName || !routineName) return nullptr;
    if (strcmp(interfaceName, "actionNotificationReceiver") != 0 || strcmp(routineName, "PerformAction") != 0)
        return nullptr;
    return reinterpret_cast<void*>(PerformAction);
}

void QORA_CALL LockPictureDescription(HostObject picture, PictureDescription* description) {
    HostObjectRecord* record = LiveObject(picture, "lockPictureDescription");
    if (!record || record->kind != ObjectKind::Picture || !description) return;
    memset(description, 0xA5, sizeof(*description));
    description->width = record->width;
    description->height = record->height;
    description->drawFlag = record->drawFlag;
    ++record->descriptionLocks;
}

void QORA_CALL UnlockPictureDescription(HostObject picture) {
    HostObjectRecord* record = H().Object(picture);
    if (!record || record->kind != ObjectKind::Picture) return;
    if (record->descriptionLocks <= 0) return H().NoteError("unlockPictureDescription without a lock");
    --record->descriptionLocks;
}

void QORA_CALL DrawPicturePrimitive(HDC dc, HostObject picture, HostRect* rect, int32_t value) {
    HostObjectRecord* record = LiveObject(picture, "drawPicturePrimitive");
    if (!record || record->kind != ObjectKind::Picture || !rect) return;
    std::ostringstream text;
    text << kLogDrawPicture << rect->top << " " << rect->left << " " << rect->bottom << " " << rect->right << " "
         << value;
    H().AddLog(nullptr, text.str());
    if (!dc) return H().NoteError("drawPicturePrimitive with a null device context");
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, record->bitmap);
    BitBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

HostObject QORA_CALL NewInstance(const char* className) {
    if (Fails("PluginNewInstance")) return nullptr;
    HostObject o = H().NewPlainObject(className ? className : "");
    H().AddLog(nullptr, std::string(kLogNewInstance) + (className ? className : ""));
    ++H().Counts(o).handedOver;
    return o;
}

void QORA_CALL RaiseException(HostObject exception) {
    HostObjectRecord* record = LiveObject(exception, "RuntimeRaiseException");
    H().AddLog(nullptr, kLogRaise + (record ? record->className : std::string("?")));
}

// ---- Controls -----------------------------------------------------------------------

PlacedControl* Control(ControlInstance instance) {
    PlacedControl* control = H().ControlOf(instance);
    if (!control) H().NoteError("callback with an unknown control instance");
    return control;
}

void* QORA_CALL GetEventInstance(ControlInstance instance, uint32_t id) {
    PlacedControl* control = Control(instance);
    const EmulatedHost::EventInfo* info = H().EventById(id);
    if (!control || !info || Fails("GetEventInstance")) return nullptr;
    return control->Attached(info->name) ? EventHandler(id) : nullptr;
}

void QORA_CALL GetControlBounds(ControlInstance instance, HostRect* bounds) {
    PlacedControl* control = Control(instance);
    if (control && bounds && control->boundsKnown && !Fails("GetControlBounds")) *bounds = control->bounds;
}

int32_t QORA_CALL GetControlVisible(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control ? control->visible : 0;
}

int32_t QORA_CALL GetTabPanelVisible(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control ? control->tabPanelVisible : 0;
}

HostBoolean QORA_CALL GetControlEnabled(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control && control->enabled ? 1 : 0;
}

HostGraphics QORA_CALL GetControlGraphics(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    if (!control || Fails("QORAGetControlGraphics")) return nullptr;
    H().AddLog(instance, kLogGraphics);
    if (H().onControlGraphics) H().onControlGraphics(*control);
    GraphicsObject* graphics = H().NewControlGraphics(*control);
    graphics->handedToPlugin = true;
    ++H().Counts(graphics).handedOver;
    return graphics;
}

HDC QORA_CALL GraphicsDC(HostGraphics g) {
    if (Fails("QORAGraphicsDC")) return nullptr;
    HostObjectRecord* record = LiveObject(g, "QORAGraphicsDC");
    if (!record || record->kind != ObjectKind::Graphics) return nullptr;
    return reinterpret_cast<GraphicsObject*>(record)->Dc();
}

void QORA_CALL GetGraphicsOrigin(HostGraphics g, int32_t* x, int32_t* y) {
    if (Fails("QORAGetGraphicsOrigin")) return;
    HostObjectRecord* record = LiveObject(g, "QORAGetGraphicsOrigin");
    if (!record || record->kind != ObjectKind::Graphics) return;
    auto* graphics = reinterpret_cast<GraphicsObject*>(record);
    if (!graphics->reportsOrigin) return;
    if (x) *x = graphics->originX;
    if (y) *y = graphics->originY;
}

void QORA_CALL InvalidateControl(ControlInstance instance) { H().AddLog(instance, kLogInvalidate); }

HostObject QORA_CALL GetControlWindow(ControlInstance) {
    return Fails("getControlWindow") ? nullptr : H().WindowObject();
}

HWND QORA_CALL GetControlHandle(ControlInstance) {
    return Fails("QORAGetControlHandle") ? nullptr : H().WindowHandle();
}

HWND QORA_CALL GetWindowHandle(HostObject window) {
    if (Fails("QORAGetWindowHandle")) return nullptr;
    HostObjectRecord* record = LiveObject(window, "QORAGetWindowHandle");
    return record && record->kind == ObjectKind::Window ? record->hwnd : nullptr;
}

void QORA_CALL SetAccelerator(ControlInstance instance, HostString caption) {
    LiveString(caption, "QORASetAccelerator");
    H().AddLog(instance, kLogAccelerator + H().Bytes(caption));
}

int32_t QORA_CALL TicksMethod() { return H().ticks; }

void* QORA_CALL LoadGlobalMethod(const char*, const char* declaration) {
    H().AddLog(nullptr, std::string(kLogLoadGlobalMethod) + (declaration ? declaration : ""));
    if (Fails("QORALoadGlobalMethod")) return nullptr;
    if (H().offersTicks && declaration && strcmp(declaration, "Ticks() as Integer") == 0)
        return reinterpret_cast<void*>(TicksMethod);
    return nullptr;
}

void QORA_CALL RegisterControl(ControlDefinition* definition) { H().OnRegister(definition); }
void QORA_CALL RegisterPluginVersion(int32_t version) { H().OnPluginVersion(version); }

// ---- Event handlers -----------------------------------------------------------------

std::string FormatArgument(const std::string& type, int32_t value) {
    switch (TypeOf(type.c_str())) {
        case ValueType::Boolean: return (value & 0xFF) ? "true" : "false";
        case ValueType::String: return "\"" + H().Bytes(reinterpret_cast<HostString>(value)) + "\"";
        default: return std::to_string(value);
    }
}

int32_t OnEvent(uint32_t id, ControlInstance instance, const int32_t* args) {
    const EmulatedHost::EventInfo* info = H().EventById(id);
    PlacedControl* control = Control(instance);
    if (!info || !control) return 0;
    std::string text = info->name + "(";
    for (size_t i = 0; i < info->parameterTypes.size() && i < 8; ++i) {
        if (i) text += ", ";
        text += FormatArgument(info->parameterTypes[i], args[i]);
    }
    text += ")";
    H().AddLog(instance, text);
    if (H().onEvent) H().onEvent(*control, info->name);
    return control->EventResult(info->name);
}

template <uint32_t N>
int32_t QORA_CALL EventThunk(ControlInstance instance, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                             int32_t a5, int32_t a6, int32_t a7) {
    const int32_t args[8] = {a0, a1, a2, a3, a4, a5, a6, a7};
    return OnEvent(N, instance, args);
}

const uint32_t kMaxEvents = 128;

template <uint32_t... I>
constexpr std::array<void*, sizeof...(I)> MakeThunks(std::integer_sequence<uint32_t, I...>) {
    return {{reinterpret_cast<void*>(&EventThunk<I>)...}};
}

struct Entry {
    const char* name;
    void* address;
};

#define ENTRY(name, fn) {name, reinterpret_cast<void*>(fn)}
const Entry kEntries[] = {
    ENTRY("PluginRegisterControl", RegisterControl),
    ENTRY("RegisterPluginVersion", RegisterPluginVersion),
    ENTRY("QORAGetQXVersion", GetQXVersion),
    ENTRY("StringGetCString", StringGetCString),
    ENTRY("PluginInterpretConstantValue", InterpretConstantValue),
    ENTRY("PluginDefaultControlFont", DefaultControlFont),
    ENTRY("PluginDefaultControlCaption", DefaultControlCaption),
    ENTRY("PluginDefaultControlFontSize", DefaultControlFontSize),
    ENTRY("QORALockObject", LockObject),
    ENTRY("QORAUnlockObject", UnlockObject),
    ENTRY("QORALockString", LockString),
    ENTRY("QORAUnlockString", UnlockString),
    ENTRY("GetInterfaceRoutine", GetInterfaceRoutine),
    ENTRY("lockPictureDescription", LockPictureDescription),
    ENTRY("unlockPictureDescription", UnlockPictureDescription),
    ENTRY("drawPicturePrimitive", DrawPicturePrimitive),
    ENTRY("GetEventInstance", GetEventInstance),
    ENTRY("GetControlBounds", GetControlBounds),
    ENTRY("GetControlVisible", GetControlVisible),
    ENTRY("QORAGetControlEnabled", GetControlEnabled),
    ENTRY("QORAGetControlGraphics", GetControlGraphics),
    ENTRY("QORAGetWin32Charset", GetWin32Charset),
    ENTRY("QORAGraphicsDC", GraphicsDC),
    ENTRY("QORAInvalidateControl", InvalidateControl),
    ENTRY("getControlWindow", GetControlWindow),
    ENTRY("PluginNewInstance", NewInstance),
    ENTRY("QORASetAccelerator", SetAccelerator),
    ENTRY("RuntimeRaiseException", RaiseException),
    ENTRY("GetTabPanelVisible", GetTabPanelVisible),
    ENTRY("QORAGetControlHandle", GetControlHandle),
    ENTRY("QORAGetWindowHandle", GetWindowHandle),
    ENTRY("QORAGetStringEncoding", GetStringEncoding),
    ENTRY("QORALoadGlobalMethod", LoadGlobalMethod),
    ENTRY("QORAGetGraphicsOrigin", GetGraphicsOrigin),
};
#undef ENTRY

}  // namespace

void* EntryAddress(const char* name) {
    for (const Entry& entry : kEntries)
        if (strcmp(entry.name, name) == 0) return entry.address;
    return nullptr;
}

void* EventHandler(uint32_t eventId) {
    static const auto thunks = MakeThunks(std::make_integer_sequence<uint32_t, kMaxEvents>());
    return eventId < kMaxEvents ? thunks[eventId] : nullptr;
}

}  // namespace harness
