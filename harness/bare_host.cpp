#include "harness/bare_host.h"

#include <stdio.h>
#include <string.h>

#include <cstddef>

#include "harness/entry_table.h"
#include "text/host_encoding.h"

namespace harness {
namespace {

BareHost* g_registering = nullptr;  // the host whose plugin copy is being entered
int g_liveHosts = 0;
// Together with the process id this gives each temporary copy a file name of its own.
int g_copies = 0;

// An instance is a block of memory whose first bytes hold a pointer to its BareControl, put there
// by the constructor.
BareControl* Control(ControlInstance instance) { return *static_cast<BareControl**>(instance); }

HostStringRecord* Record(HostString s) { return static_cast<HostStringRecord*>(s); }

void Unlock(HostStringRecord* record) {
    if (record && --record->refCount == 0) FreeStringRecord(record);
}

// The host-language method "Ticks() as Integer".
int32_t QORA_CALL TicksMethod() { return 0; }

// ---- The entries, each named as the host names it (host/host_entry_list.h) -------------------

namespace entries {

// Strings and objects: counted records, freed at zero.
void QORA_CALL QORALockString(HostString s) {
    if (s) ++Record(s)->refCount;
}
void QORA_CALL QORAUnlockString(HostString s) { Unlock(Record(s)); }
void QORA_CALL QORALockObject(HostObject o) {
    if (o) ++static_cast<HostObjectRecord*>(o)->refCount;
}
void QORA_CALL QORAUnlockObject(HostObject o) {
    if (o) --static_cast<HostObjectRecord*>(o)->refCount;
}
const char* QORA_CALL StringGetCString(HostString s) {
    return s ? reinterpret_cast<const char*>(Record(s)->buffer + 1) : nullptr;
}
uint32_t QORA_CALL QORAGetStringEncoding(HostString s) { return s ? Record(s)->encoding : 0; }
// No constants in this host: the value is a fresh copy of the text.
HostString QORA_CALL PluginInterpretConstantValue(HostString s) {
    if (!s) return nullptr;
    const HostStringRecord* record = Record(s);
    return NewStringRecord(std::string(reinterpret_cast<const char*>(record->buffer + 1), record->length),
                           record->encoding);
}
HostString QORA_CALL PluginDefaultControlFont() { return NewStringRecord("System", text::EncodingUtf8); }
HostString QORA_CALL PluginDefaultControlCaption() { return NewStringRecord("Untitled", text::EncodingUtf8); }
int32_t QORA_CALL PluginDefaultControlFontSize() { return 0; }
double QORA_CALL QORAGetQXVersion() { return 2019.0; }
int32_t QORA_CALL QORAGetWin32Charset() { return 0; }

// Controls and graphics.
void QORA_CALL GetControlBounds(ControlInstance instance, HostRect* bounds) {
    if (bounds) *bounds = Control(instance)->bounds;
}
int32_t QORA_CALL GetControlVisible(ControlInstance) { return 1; }
int32_t QORA_CALL GetTabPanelVisible(ControlInstance) { return 1; }
HostBoolean QORA_CALL QORAGetControlEnabled(ControlInstance) { return 1; }
void* QORA_CALL GetEventInstance(ControlInstance, uint32_t) { return nullptr; }
HDC QORA_CALL QORAGraphicsDC(HostGraphics g) { return g ? reinterpret_cast<BareGraphics*>(g)->Dc() : nullptr; }
void QORA_CALL QORAGetGraphicsOrigin(HostGraphics, int32_t* x, int32_t* y) {
    if (x) *x = 0;
    if (y) *y = 0;
}
void QORA_CALL QORAInvalidateControl(ControlInstance) {}
// Drawing at once (a click) goes to the host's one surface for it.
HostGraphics QORA_CALL QORAGetControlGraphics(ControlInstance instance) {
    BareControl* control = Control(instance);
    return control->Host().AtOnceGraphics(control->bounds);
}
// Every object performs the action of a receiver, doing nothing.
void QORA_CALL PerformAction(HostObject) {}
void* QORA_CALL GetInterfaceRoutine(HostObject o, const char*, const char* routine) {
    return o && routine && strcmp(routine, "PerformAction") == 0 ? reinterpret_cast<void*>(PerformAction) : nullptr;
}
HWND QORA_CALL QORAGetControlHandle(ControlInstance instance) { return Control(instance)->Host().Window(); }
HWND QORA_CALL QORAGetWindowHandle(HostObject window) {
    return window ? static_cast<HostObjectRecord*>(window)->hwnd : nullptr;
}
void QORA_CALL QORASetAccelerator(ControlInstance, HostString) {}
void* QORA_CALL QORALoadGlobalMethod(const char*, const char* declaration) {
    return declaration && strcmp(declaration, "Ticks() as Integer") == 0 ? reinterpret_cast<void*>(TicksMethod)
                                                                          : nullptr;
}
void QORA_CALL PluginRegisterControl(ControlDefinition* definition) {
    if (g_registering) g_registering->OnRegister(definition);
}
void QORA_CALL RegisterPluginVersion(int32_t) {}

// Not offered: this host has no pictures, host windows or exceptions, so the plugin is
// answered as by a host that lacks these entries.
const std::nullptr_t lockPictureDescription = nullptr;
const std::nullptr_t unlockPictureDescription = nullptr;
const std::nullptr_t drawPicturePrimitive = nullptr;
const std::nullptr_t getControlWindow = nullptr;
const std::nullptr_t PluginNewInstance = nullptr;
const std::nullptr_t RuntimeRaiseException = nullptr;

}  // namespace entries

#define ROW(name, result, params, args, fallback) HARNESS_ENTRY_ROW(entries, name, result, params),
const NamedEntry kEntries[] = {HOST_ENTRIES(ROW)};
#undef ROW

void* QORA_CALL Resolve(const char* name) { return FindEntry(kEntries, name); }

}  // namespace

// ---- Controls -------------------------------------------------------------------------------

BareControl::BareControl(BareHost& host, ControlDefinition& definition, HostRect placedBounds)
    : bounds(placedBounds), host_(host), definition_(definition) {
    // Zeroed memory for the host's part and the plugin's data behind it: with an offset of 24 and
    // 40 bytes of data the block has 64 bytes. Its size stays fixed afterwards, since the plugin
    // holds addresses inside it.
    block_.assign(definition.instanceDataOffset + definition.dataSize, 0);
    BareControl* self = this;
    // Written before construct runs, because the plugin may already ask for the bounds or the
    // handle there, and Control reads this pointer. It also means that a BareControl must not move
    // in memory.
    memcpy(block_.data(), &self, sizeof(self));
    if (definition_.behaviour->construct) definition_.behaviour->construct(Instance());
}

BareControl::~BareControl() {
    // The plugin's code must still be loaded here, so controls have to go before their host frees
    // the library.
    if (definition_.behaviour->destruct) definition_.behaviour->destruct(Instance());
}

const PropertyEntry* BareControl::Row(const std::string& property) const {
    // Rows without a name are skipped, and the match is case-sensitive.
    for (uint32_t i = 0; i < definition_.propertyCount; ++i)
        if (definition_.properties[i].name && property == definition_.properties[i].name)
            return &definition_.properties[i];
    return nullptr;
}

void BareControl::SetInteger(const std::string& property, int32_t value) {
    const PropertyEntry* row = Row(property);
    // A property the class does not have is ignored without a message.
    if (!row) return;
    // With direct access, param is an offset into the plugin's data: a param of 8 writes the four
    // bytes from byte 32 of the block when the data starts at 24. Otherwise param is passed on to
    // the setter.
    if (row->setter == DIRECT_ACCESS)
        memcpy(block_.data() + definition_.instanceDataOffset + row->param, &value, sizeof(value));
    else
        reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, int32_t)>(row->setter)(Instance(), row->param, value);
}

void BareControl::SetString(const std::string& property, HostString value) {
    const PropertyEntry* row = Row(property);
    // Strings go only through a setter. Copying the pointer straight into the data would store it
    // without a reference.
    if (!row || row->setter == DIRECT_ACCESS) return;
    reinterpret_cast<void(QORA_CALL*)(ControlInstance, int32_t, void*)>(row->setter)(Instance(), row->param, value);
}

void BareControl::OffscreenRedraw(BareGraphics* graphics) {
    if (definition_.behaviour->offscreenRedraw) definition_.behaviour->offscreenRedraw(Instance(), graphics);
}

// ---- The host -------------------------------------------------------------------------------

BareHost::BareHost(std::function<void(HMODULE)> beforeEntry) {
    windowObject_ = HostObjectRecord{kObjectMagic, 1, ObjectKind::Window, "Window"};
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ClassicBareHostWindow";
        registered = RegisterClassA(&wc) != 0;
    }
    window_ = CreateWindowExA(0, "ClassicBareHostWindow", "", WS_POPUP, 0, 0, 240, 160, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    windowObject_.hwnd = window_;

    std::string path = PluginLibraryPath();
    if (GetModuleHandleA(path.c_str())) {
        // Another host holds the library: this one gets a copy, with state of its own.
        char directory[MAX_PATH] = {0};
        GetTempPathA(MAX_PATH, directory);
        char name[MAX_PATH];
        snprintf(name, sizeof(name), "%sClassicControls-bare-%lu-%d.dll", directory, GetCurrentProcessId(), ++g_copies);
        if (!CopyFileA(path.c_str(), name, FALSE)) {
            problem_ = "could not copy " + path + " to " + name;
            return;
        }
        copy_ = path = name;
    }
    plugin_ = LoadLibraryA(path.c_str());
    if (!plugin_) {
        problem_ = "could not load " + path;
        return;
    }
    ++g_liveHosts;
    if (beforeEntry) beforeEntry(plugin_);
    typedef void(QORA_CALL * PluginMain)(HostResolver);
    auto main = reinterpret_cast<PluginMain>(GetProcAddress(plugin_, "QORAPluginMain"));
    if (!main) {
        problem_ = path + " has no QORAPluginMain";
        return;
    }
    g_registering = this;
    main(Resolve);
    g_registering = nullptr;
    if (registered_.empty()) problem_ = "the plugin registered no class";
}

BareHost::~BareHost() {
    while (!controls_.empty()) controls_.pop_back();
    // The controls are gone by now, since their destructors call into the plugin. The file can be
    // deleted only after FreeLibrary, because Windows does not delete a loaded library.
    if (plugin_) {
        FreeLibrary(plugin_);
        --g_liveHosts;
    }
    if (!copy_.empty()) DeleteFileA(copy_.c_str());
    if (window_) DestroyWindow(window_);
}

HostResolver BareHost::Resolver() { return Resolve; }

void BareHost::OnRegister(ControlDefinition* definition) {
    // The plugin's data begins 24 bytes into each block, behind the pointer to the BareControl.
    // The constructor and SetInteger both rely on this value.
    definition->instanceDataOffset = 24;
    // Event ids run on across the classes: if the first has 3 events it gets 1 to 3 and the next
    // starts at 4. The definition joins the list only afterwards, so its own events are not
    // counted in its start.
    uint32_t id = 1;
    for (ControlDefinition* d : registered_) id += d->eventCount;
    for (uint32_t i = 0; i < definition->eventCount; ++i) definition->events[i].hostId = id++;
    registered_.push_back(definition);
}

ControlDefinition* BareHost::Definition(const std::string& className) const {
    for (ControlDefinition* d : registered_)
        if (d->name && className == d->name) return d;
    return nullptr;
}

// The class name must be a registered one, because the result of Definition is dereferenced
// without a test. The reference returned stays valid until Remove or the end of the host.
BareControl& BareHost::Place(const std::string& className, HostRect bounds) {
    controls_.emplace_back(new BareControl(*this, *Definition(className), bounds));
    return *controls_.back();
}

void BareHost::Remove(BareControl& control) {
    for (auto it = controls_.begin(); it != controls_.end(); ++it)
        if (it->get() == &control) {
            // Erasing destroys the control and so runs the plugin's destruct. The iterator is
            // invalid after that, hence the immediate return.
            controls_.erase(it);
            return;
        }
}

HostString BareHost::NewString(const std::string& bytes, uint32_t encoding) { return NewStringRecord(bytes, encoding); }

void BareHost::Release(HostString s) { Unlock(Record(s)); }

// The host keeps no list of graphics, so each one must be given back through ReleaseGraphics.
BareGraphics* BareHost::NewGraphics(int width, int height, COLORREF fill) {
    auto* graphics = new BareGraphics();
    graphics->header = HostObjectRecord{kObjectMagic, 1, ObjectKind::Graphics, "Graphics"};
    graphics->surface.reset(new Surface(width, height, fill));
    return graphics;
}

// Deletes at once, whatever the reference count says, so the plugin must not use the graphics
// afterwards.
void BareHost::ReleaseGraphics(BareGraphics* graphics) { delete graphics; }

HostGraphics BareHost::AtOnceGraphics(const HostRect& bounds) {
    if (!atOnce_) atOnce_.reset(NewGraphics(kAtOnceSize, kAtOnceSize, RGB(255, 255, 255)));
    SetViewportOrgEx(atOnce_->Dc(), -bounds.left, -bounds.top, nullptr);
    atOnce_->header.refCount = 1;
    return atOnce_.get();
}

}  // namespace harness
