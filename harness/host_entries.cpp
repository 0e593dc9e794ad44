/*
 * Implements the functions the plugin calls on its host and gives out their addresses by name. An
 * entry resolves its handle through the current EmulatedHost; many note misuse, log their effects
 * or fail when a test asks for it. References are kept in two places: the record's refCount
 * decides when a string or graphics object dies, while the per-handle counts tell what the plugin
 * itself holds. Events travel through numbered thunks: GetEventInstance gives the plugin a thunk,
 * and calling it reaches OnEvent with the event's id built in.
 */
#include "harness/host_entries.h"

#include <string.h>

#include <sstream>
#include <array>
#include <utility>

#include "harness/emulated_host.h"
#include "harness/entry_table.h"
#include "host/picture_description.h"
#include "harness/placed_control.h"
#include "harness/log_lines.h"
#include "harness/value_types.h"

namespace harness {
namespace {

// Dereferenced without a check, so a host must be current whenever an entry or event handler runs.
EmulatedHost& H() { return *EmulatedHost::Current(); }
// What only the entries do to the host: registrations, reference counts, events by id.
EntrySide& Side() { return EntrySideOf(H()); }

// Whether this call of the entry fails, as the test decides (EmulatedHost::failEntry).
bool Fails(const char* entry) { return H().failEntry && H().failEntry(entry); }

// An object or string an entry is handed. A real host may already have freed one whose
// count has reached zero, so the plugin's use of it is misuse: noted, and answered like an
// unknown handle.
HostObjectRecord* LiveObject(HostObject o, const char* entry) {
    // A handle the host does not know gives null without a note; the note is for a known record
    // whose count is spent.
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

// Books the reference the string was created with as the plugin's. refCount stays as it is,
// because ownership moves and no reference is added.
HostString HandOver(HostString s) {
    if (s) ++Side().Counts(s).handedOver;
    return s;
}

// The receiver's routine GetInterfaceRoutine hands out.
void QORA_CALL PerformAction(HostObject receiver) {
    std::ostringstream text;
    text << kLogPerformAction << receiver;
    H().AddLog(nullptr, text.str());
    if (H().onPerformAction) H().onPerformAction(receiver);
}

// Notes an unknown instance here, so callers need only return a harmless value when they get null.
PlacedControl* Control(ControlInstance instance) {
    PlacedControl* control = H().ControlOf(instance);
    if (!control) H().NoteError("callback with an unknown control instance");
    return control;
}

// The host-language method "Ticks() as Integer".
int32_t QORA_CALL TicksMethod() { return H().ticks; }

// ---- The entries, each named as the host names it (host/host_entry_list.h) ----------

namespace entries {

// ---- Strings and objects -----------------------------------------------------------

void QORA_CALL QORALockString(HostString s) {
    // Null is accepted quietly by all four lock and unlock entries; an unknown handle that is not
    // null is noted as an error.
    if (!s) return;
    HostStringRecord* record = H().StringRecord(s);
    if (!record) return H().NoteError("QORALockString of an unknown string");
    if (record->refCount <= 0) return H().NoteError("QORALockString of a dead string");
    ++record->refCount;
    ++Side().Counts(s).locks;
}

void QORA_CALL QORAUnlockString(HostString s) {
    if (!s) return;
    HostStringRecord* record = H().StringRecord(s);
    if (!record) return H().NoteError("QORAUnlockString of an unknown string");
    if (record->refCount <= 0) return H().NoteError("QORAUnlockString of a dead string");
    ++Side().Counts(s).unlocks;
    // A string handed over with count 1 and locked once stands at 2. Two unlocks bring it to 0 and
    // end it here, and the plugin's balance is then 1 handed over plus 1 lock less 2 unlocks, also
    // 0.
    if (--record->refCount == 0) Side().StringDied(record);
}

void QORA_CALL QORALockObject(HostObject o) {
    if (!o) return;
    HostObjectRecord* record = H().Object(o);
    if (!record) return H().NoteError("QORALockObject of an unknown object");
    if (record->refCount <= 0) return H().NoteError("QORALockObject of a dead object");
    ++record->refCount;
    ++Side().Counts(o).locks;
}

void QORA_CALL QORAUnlockObject(HostObject o) {
    if (!o) return;
    HostObjectRecord* record = H().Object(o);
    if (!record) return H().NoteError("QORAUnlockObject of an unknown object");
    if (record->refCount <= 0) return H().NoteError("QORAUnlockObject of a dead object");
    --record->refCount;
    ++Side().Counts(o).unlocks;
    // Graphics are torn down at zero; records of other kinds are left with a zero count, by which
    // LiveObject recognises later use. The cast relies on header being the first member of
    // GraphicsObject.
    if (record->refCount == 0 && record->kind == ObjectKind::Graphics)
        Side().DestroyGraphics(reinterpret_cast<GraphicsObject*>(record));
}

const char* QORA_CALL StringGetCString(HostString s) {
    if (Fails(__func__)) return nullptr;
    HostStringRecord* record = LiveString(s, __func__);
    // Points into the host's own buffer, past its first element, and is no copy: the plugin may
    // read it only while it keeps the string alive.
    return record ? reinterpret_cast<const char*>(record->buffer + 1) : nullptr;
}

// Constants in this host are written "#name"; the emulated host knows none, so the
// value is a fresh copy of the text.
HostString QORA_CALL PluginInterpretConstantValue(HostString s) {
    if (Fails(__func__)) return nullptr;
    HostStringRecord* record = LiveString(s, __func__);
    if (!record) return nullptr;
    H().AddLog(nullptr, kLogInterpretConstant + H().Bytes(s));
    // The copy keeps the source's encoding rather than taking the host's default.
    return HandOver(H().NewString(H().Bytes(s), record->encoding));
}

HostString QORA_CALL PluginDefaultControlFont() {
    return Fails(__func__) ? nullptr : HandOver(H().NewString(H().Options().defaultFont));
}
HostString QORA_CALL PluginDefaultControlCaption() {
    return Fails(__func__) ? nullptr : HandOver(H().NewString(H().Options().defaultCaption));
}
int32_t QORA_CALL PluginDefaultControlFontSize() { return H().Options().defaultFontSize; }
double QORA_CALL QORAGetQXVersion() { return H().Options().version; }
int32_t QORA_CALL QORAGetWin32Charset() { return H().Options().win32Charset; }
uint32_t QORA_CALL QORAGetStringEncoding(HostString s) {
    HostStringRecord* record = LiveString(s, __func__);
    // An unknown or dead string answers 0, so 0 does not prove that a live string has that
    // encoding.
    return record ? record->encoding : 0;
}

// ---- Receivers, pictures, exceptions -----------------------------------------------

void* QORA_CALL GetInterfaceRoutine(HostObject o, const char* interfaceName, const char* routineName) {
    if (Fails(__func__)) return nullptr;
    HostObjectRecord* record = LiveObject(o, __func__);
    if (!record || record->kind != ObjectKind::Receiver || !record->performsAction) return nullptr;
    if (!interfaceName || !routineName) return nullptr;
    // Both names must match exactly, including case; otherwise the answer is null, as for an
    // object that is no receiver.
    if (strcmp(interfaceName, "actionNotificationReceiver") != 0 || strcmp(routineName, "PerformAction") != 0)
        return nullptr;
    return reinterpret_cast<void*>(PerformAction);
}

void QORA_CALL lockPictureDescription(HostObject picture, PictureDescription* description) {
    HostObjectRecord* record = LiveObject(picture, __func__);
    if (!record || record->kind != ObjectKind::Picture || !description) return;
    // Fields not assigned below hold 0xA5 bytes instead of zeros, so plugin code that relies on
    // one gets a conspicuous value, such as 0xA5A5A5A5 in a 32-bit field.
    memset(description, 0xA5, sizeof(*description));
    description->width = record->width;
    description->height = record->height;
    description->drawFlag = record->drawFlag;
    // Description locks are balanced separately and leave the picture's refCount alone.
    ++record->descriptionLocks;
}

void QORA_CALL unlockPictureDescription(HostObject picture) {
    // Looked up without LiveObject's check, so a description can still be unlocked after the
    // picture's count has reached zero.
    HostObjectRecord* record = H().Object(picture);
    if (!record || record->kind != ObjectKind::Picture) return;
    if (record->descriptionLocks <= 0) return H().NoteError("unlockPictureDescription without a lock");
    --record->descriptionLocks;
}

void QORA_CALL drawPicturePrimitive(HDC dc, HostObject picture, HostRect* rect, int32_t value) {
    HostObjectRecord* record = LiveObject(picture, __func__);
    if (!record || record->kind != ObjectKind::Picture || !rect) return;
    std::ostringstream text;
    text << kLogDrawPicture << rect->top << " " << rect->left << " " << rect->bottom << " " << rect->right << " "
         << value;
    // Logged before the device context is checked, so a call with a null one still appears in the
    // log.
    H().AddLog(nullptr, text.str());
    if (!dc) return H().NoteError("drawPicturePrimitive with a null device context");
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, record->bitmap);
    // The rectangle sets how much is copied and does not scale: left 10 and right 42 copy 32
    // columns, starting at the bitmap's left edge.
    BitBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, source, 0, 0, SRCCOPY);
    // A bitmap can be selected into one device context at a time, so it must come out here for the
    // next drawing to select it.
    SelectObject(source, previous);
    DeleteDC(source);
}

HostObject QORA_CALL PluginNewInstance(const char* className) {
    if (Fails(__func__)) return nullptr;
    HostObject o = H().NewPlainObject(className ? className : "");
    H().AddLog(nullptr, std::string(kLogNewInstance) + (className ? className : ""));
    // The new object's first reference belongs to the plugin, which has to unlock it.
    ++Side().Counts(o).handedOver;
    return o;
}

void QORA_CALL RuntimeRaiseException(HostObject exception) {
    HostObjectRecord* record = LiveObject(exception, __func__);
    // Raising is just logged and the call returns, so the plugin's code after it runs on. "?"
    // stands for an unknown or released exception.
    H().AddLog(nullptr, kLogRaise + (record ? record->className : std::string("?")));
}

// ---- Controls -----------------------------------------------------------------------

void* QORA_CALL GetEventInstance(ControlInstance instance, uint32_t id) {
    PlacedControl* control = Control(instance);
    const EntrySide::EventInfo* info = Side().EventById(id);
    // failEntry is asked last, so a test is not consulted about an unknown control or event.
    if (!control || !info || Fails(__func__)) return nullptr;
    return control->Attached(info->name) ? EventHandler(id) : nullptr;
}

void QORA_CALL GetControlBounds(ControlInstance instance, HostRect* bounds) {
    PlacedControl* control = Control(instance);
    // In every other case the caller's rectangle stays untouched, so the plugin must fill it in
    // before the call if it reads it afterwards.
    if (control && bounds && control->boundsKnown && !Fails(__func__)) *bounds = control->bounds;
}

int32_t QORA_CALL GetControlVisible(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control ? control->visible : 0;
}

int32_t QORA_CALL GetTabPanelVisible(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control ? control->tabPanelVisible : 0;
}

HostBoolean QORA_CALL QORAGetControlEnabled(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    return control && control->enabled ? 1 : 0;
}

HostGraphics QORA_CALL QORAGetControlGraphics(ControlInstance instance) {
    PlacedControl* control = Control(instance);
    if (!control || Fails(__func__)) return nullptr;
    H().AddLog(instance, kLogGraphics);
    // Runs before the graphics are made, so they start from whatever state the callback leaves.
    if (H().onControlGraphics) H().onControlGraphics(*control);
    GraphicsObject* graphics = H().NewControlGraphics(*control);
    graphics->handedToPlugin = true;
    // The plugin owes an unlock for this reference; the QORAUnlockObject that brings the count to
    // zero destroys the graphics.
    ++Side().Counts(graphics).handedOver;
    return graphics;
}

HDC QORA_CALL QORAGraphicsDC(HostGraphics g) {
    if (Fails(__func__)) return nullptr;
    HostObjectRecord* record = LiveObject(g, __func__);
    if (!record || record->kind != ObjectKind::Graphics) return nullptr;
    // The device context belongs to the graphics object's surface, so the plugin must stop using
    // it once it gives the graphics back.
    return reinterpret_cast<GraphicsObject*>(record)->Dc();
}

void QORA_CALL QORAGetGraphicsOrigin(HostGraphics g, int32_t* x, int32_t* y) {
    if (Fails(__func__)) return;
    HostObjectRecord* record = LiveObject(g, __func__);
    if (!record || record->kind != ObjectKind::Graphics) return;
    auto* graphics = reinterpret_cast<GraphicsObject*>(record);
    // Leaves both outputs as the plugin set them, just as a failed call does.
    if (!graphics->reportsOrigin) return;
    if (x) *x = graphics->originX;
    if (y) *y = graphics->originY;
}

// Nothing is redrawn here: the request is recorded, and the instance is not looked up.
void QORA_CALL QORAInvalidateControl(ControlInstance instance) { H().AddLog(instance, kLogInvalidate); }

// The window is lent: no reference is booked to the plugin, so it owes no unlock.
HostObject QORA_CALL getControlWindow(ControlInstance) {
    return Fails(__func__) ? nullptr : H().WindowObject();
}

// Controls have no window of their own here; whichever instance asks gets the host window's
// handle.
HWND QORA_CALL QORAGetControlHandle(ControlInstance) {
    return Fails(__func__) ? nullptr : H().WindowHandle();
}

HWND QORA_CALL QORAGetWindowHandle(HostObject window) {
    if (Fails(__func__)) return nullptr;
    HostObjectRecord* record = LiveObject(window, __func__);
    return record && record->kind == ObjectKind::Window ? record->hwnd : nullptr;
}

void QORA_CALL QORASetAccelerator(ControlInstance instance, HostString caption) {
    // Called for the note it makes about a dead caption; the result is not needed.
    LiveString(caption, __func__);
    H().AddLog(instance, kLogAccelerator + H().Bytes(caption));
}

void* QORA_CALL QORALoadGlobalMethod(const char*, const char* declaration) {
    // Logged before the lookup, so failed and unmatched requests show up too. The first parameter
    // is ignored, and the declaration must match to the letter.
    H().AddLog(nullptr, std::string(kLogLoadGlobalMethod) + (declaration ? declaration : ""));
    if (Fails(__func__)) return nullptr;
    if (H().offersTicks && declaration && strcmp(declaration, "Ticks() as Integer") == 0)
        return reinterpret_cast<void*>(TicksMethod);
    return nullptr;
}

void QORA_CALL PluginRegisterControl(ControlDefinition* definition) { Side().OnRegister(definition); }
void QORA_CALL RegisterPluginVersion(int32_t version) { Side().OnPluginVersion(version); }

}  // namespace entries

// ---- Event handlers -----------------------------------------------------------------

std::string FormatArgument(const std::string& type, int32_t value) {
    switch (TypeOf(type.c_str())) {
        // Only the low byte counts: 0x101 reads as true, 0x100 as false.
        case ValueType::Boolean: return (value & 0xFF) ? "true" : "false";
        // The argument word is the string handle itself, which requires pointers to fit in 32
        // bits.
        case ValueType::String: return "\"" + H().Bytes(reinterpret_cast<HostString>(value)) + "\"";
        default: return std::to_string(value);
    }
}

// Plays the user's handler: logs the call, lets the test look, then answers. An event E with
// arguments 5 and true is logged as E(5, true). An unknown event or control answers 0 and is not
// logged as an event.
int32_t OnEvent(uint32_t id, ControlInstance instance, const int32_t* args) {
    const EntrySide::EventInfo* info = Side().EventById(id);
    PlacedControl* control = Control(instance);
    if (!info || !control) return 0;
    std::string text = info->name + "(";
    // The thunks pass eight words, so a ninth parameter would lie outside args.
    for (size_t i = 0; i < info->parameterTypes.size() && i < 8; ++i) {
        if (i) text += ", ";
        text += FormatArgument(info->parameterTypes[i], args[i]);
    }
    text += ")";
    H().AddLog(instance, text);
    if (H().onEvent) H().onEvent(*control, info->name);
    // Asked after onEvent returns, so the callback runs before the answer is settled.
    return control->EventResult(info->name);
}

// The call carries no event id, so each id needs a function of its own with N compiled in. There
// are eight argument slots whatever the event declares, and OnEvent reads no more than the
// declared ones.
template <uint32_t N>
int32_t QORA_CALL EventThunk(ControlInstance instance, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                             int32_t a5, int32_t a6, int32_t a7) {
    const int32_t args[8] = {a0, a1, a2, a3, a4, a5, a6, a7};
    return OnEvent(N, instance, args);
}

// Ids 0 to 127 have a thunk. Id 128 gets null from EventHandler, which looks to the plugin like an
// event without a handler, so raise this limit before registering more events.
const uint32_t kMaxEvents = 128;

template <uint32_t... I>
constexpr std::array<void*, sizeof...(I)> MakeThunks(std::integer_sequence<uint32_t, I...>) {
    return {{reinterpret_cast<void*>(&EventThunk<I>)...}};
}

#define ROW(name, result, params, args, fallback) HARNESS_ENTRY_ROW(entries, name, result, params),
const NamedEntry kEntries[] = {HOST_ENTRIES(ROW)};
#undef ROW

}  // namespace

void* EntryAddress(const char* name) { return FindEntry(kEntries, name); }

void* EventHandler(uint32_t eventId) {
    // Built once, on first use, so an event id maps to the same address for the whole run.
    static const auto thunks = MakeThunks(std::make_integer_sequence<uint32_t, kMaxEvents>());
    return eventId < kMaxEvents ? thunks[eventId] : nullptr;
}

}  // namespace harness
