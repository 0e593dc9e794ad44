/*
 * Plays the host's side for one plugin library: it loads the library, hooks its imports, hands it
 * a resolver for host entries, and owns the strings, objects, graphics and controls it makes. The
 * resolver carries no context, so it finds the host through `g_current`. Handles are looked up in
 * `strings_` or `objects_` before they are read, and a record stays there for a while after its
 * count reaches zero, so late use can be recognised. A control is drawn on a surface of its own,
 * which is copied into the window's picture when its graphics object is last released.
 */
#include "harness/emulated_host.h"

#include <string.h>


#include "harness/host_entries.h"
#include "harness/placed_control.h"
#include "harness/log_lines.h"

namespace harness {
namespace {

EmulatedHost* g_current = nullptr;

void* QORA_CALL ResolveEntry(const char* name) {
    return g_current && name ? g_current->Resolve(name) : nullptr;
}

LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

// Compares what is selected now with the objects the surface started with. Only pen, brush, font
// and clipping are looked at; the other attributes of the device context are not.
std::vector<std::string> GraphicsObject::SelectionProblems() const {
    std::vector<std::string> problems;
    HDC dc = surface->Dc();
    if (GetCurrentObject(dc, OBJ_PEN) != surface->OriginalPen()) problems.push_back("a pen is left selected");
    if (GetCurrentObject(dc, OBJ_BRUSH) != surface->OriginalBrush()) problems.push_back("a brush is left selected");
    if (GetCurrentObject(dc, OBJ_FONT) != surface->OriginalFont()) problems.push_back("a font is left selected");
    // GetClipRgn copies into a region that must exist already, so an empty one is made for it. It
    // answers 1 when a clip region is set and 0 when there is none.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(dc, clip) == 1) problems.push_back("clipping is left on");
    DeleteObject(clip);
    return problems;
}

EmulatedHost::EmulatedHost(HostOptions options) : options_(options) {
    // The library is loaded once per process: a second host would enter the copy the first
    // one still holds, with its entries bound and its classes registered already.
    if (g_current) NoteError("another emulated host is still alive; destroy it before making a new one");
    // Must be set before the library is entered, because ResolveEntry answers null for every name
    // while there is no current host.
    g_current = this;
    ResetPlatform();
    window_.reset(new Surface(options_.windowWidth, options_.windowHeight, options_.windowBackground));
    CreateWindows();
    plugin_ = LoadLibraryA(PluginLibraryPath().c_str());
    if (!plugin_) {
        NoteError("ClassicControls.dll could not be loaded from " + PluginLibraryPath());
        return;
    }
    // The hooks go in between loading and entry: calls made from QORAPluginMain onwards meet them,
    // while those the library made during LoadLibrary have already gone past.
    InstallPlatformHooks(plugin_);
    typedef void(QORA_CALL * PluginMain)(HostResolver);
    auto main = reinterpret_cast<PluginMain>(GetProcAddress(plugin_, "QORAPluginMain"));
    if (!main) {
        NoteError("ClassicControls.dll has no QORAPluginMain");
        return;
    }
    // Runs with the library loaded and hooked but not yet entered, the last point at which a test
    // can arrange what the plugin meets at its entry.
    if (options_.beforeEntry) options_.beforeEntry();
    main(ResolveEntry);
}

EmulatedHost::~EmulatedHost() {
    // The host destroys every control that is still placed, newest first.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Constructed()) (*it)->Destruct();
    // The controls go while the library is still loaded and `g_current` still points here, so
    // names can still be resolved during their destruction.
    controls_.clear();
    if (plugin_) FreeLibrary(plugin_);
    // Must precede the loop below: without it StringDied would put records into `deadStrings_` and
    // could erase and delete members of `strings_` while the loop is walking that set.
    closing_ = true;
    for (HostStringRecord* s : strings_) {
        StringDied(s);
        delete s;
    }
    for (HostObjectRecord* o : objects_) {
        // For graphics the set holds the address of the `header` inside a GraphicsObject. The
        // whole object has to be deleted under its own type, and the cast relies on `header` lying
        // at its start.
        if (o->kind == ObjectKind::Graphics) {
            delete reinterpret_cast<GraphicsObject*>(o);
            continue;
        }
        if (o->bitmap) DeleteObject(o->bitmap);
        delete o;
    }
    // Destroying the frame also destroys its child windows, the tab control and the content
    // window. A window supplied through `hostWindow` is never stored in `frame_`, so it is left
    // alone.
    if (frame_) DestroyWindow(frame_);
    if (g_current == this) g_current = nullptr;
}

EmulatedHost* EmulatedHost::Current() { return g_current; }
EntrySide& EntrySideOf(EmulatedHost& host) { return host; }
HostResolver EmulatedHost::ResolverFunction() { return ResolveEntry; }

// `knowsNoNames` and `withheld` win over `onlyNames`: a name listed in both sets is unknown. An
// empty `onlyNames` sets no limit rather than excluding everything.
bool EmulatedHost::Knows(const std::string& name) const {
    if (options_.knowsNoNames || options_.withheld.count(name)) return false;
    return options_.onlyNames.empty() || options_.onlyNames.count(name) != 0;
}

void* EmulatedHost::Resolve(const char* name) {
    // Noted before the decision, so the list also shows names that were asked for and refused.
    resolverRequests_.push_back(name);
    return Knows(name) ? EntryAddress(name) : nullptr;
}

ControlDefinition* EmulatedHost::Definition(const std::string& className) const {
    // Names are compared with their letter case, and of two classes registered under one name the
    // earlier is found.
    for (ControlDefinition* d : registered_)
        if (d->name && className == d->name) return d;
    return nullptr;
}

void EmulatedHost::OnRegister(ControlDefinition* definition) {
    registered_.push_back(definition);
    // The plugin reads the version just before; without the entry it reads 0.0.
    legacyMethodRows_ = !Knows("QORAGetQXVersion") || options_.version < 5.9;
    definition->instanceDataOffset = kInstanceDataOffset;
    for (uint32_t i = 0; i < definition->eventCount; ++i) {
        EventEntry& event = definition->events[i];
        // Ids run on across all registered classes, so an id alone identifies an event. It is
        // written into the plugin's own table, and `events_` keeps the parsed declaration under
        // the same id for EventById.
        event.hostId = nextEventId_++;
        events_[event.hostId] = ParseDeclaration(event.declaration);
    }
}

const EntrySide::EventInfo* EmulatedHost::EventById(uint32_t id) const {
    auto it = events_.find(id);
    return it == events_.end() ? nullptr : &it->second;
}

// ---- Strings ---------------------------------------------------------------------------

HostString EmulatedHost::NewString(const std::string& bytes, uint32_t encoding) {
    auto* record = new HostStringRecord();
    const size_t used = StringBufferSize(bytes.size());
    uint8_t* buffer = nullptr;
    // The buffer lies apart from the header, as host strings may.
    if (options_.guardStrings) {
        const size_t page = 4096;
        // Rounds up to whole pages: 10 bytes take 4096 and 5000 take 8192. One more page is added
        // behind them as the guard.
        const size_t span = (used + page - 1) / page * page;
        auto* base = static_cast<uint8_t*>(VirtualAlloc(nullptr, span + page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(base + span, page, PAGE_NOACCESS, &old);
        // The buffer is pushed against the guard page so that its last byte is the last accessible
        // one, and reading or writing one byte further faults at once. For 10 bytes it starts at
        // base + 4086.
        buffer = base + span - used;
        // VirtualFree needs the address VirtualAlloc returned, not the shifted buffer. An entry
        // here also tells StringDied which way the buffer has to be freed.
        guardedBuffers_[record] = base;
    } else {
        buffer = new uint8_t[used];
    }
    FillStringRecord(*record, buffer, bytes, encoding);
    strings_.insert(record);
    return record;
}

HostStringRecord* EmulatedHost::StringRecord(HostString s) const {
    auto* record = static_cast<HostStringRecord*>(s);
    // The pointer is only compared with the set's members, never followed, so a foreign or
    // long-dead handle gives null. A recently dead string is still found, with a null buffer and a
    // length of 0.
    return s && strings_.count(record) ? record : nullptr;
}

std::string EmulatedHost::Bytes(HostString s) const {
    HostStringRecord* record = StringRecord(s);
    if (!record || !record->buffer) return std::string();
    // The text begins one byte into the buffer.
    return std::string(reinterpret_cast<const char*>(record->buffer + 1), record->length);
}

uint32_t EmulatedHost::Encoding(HostString s) const {
    HostStringRecord* record = StringRecord(s);
    return record ? record->encoding : 0;
}

int32_t EmulatedHost::RefCount(HostString s) const {
    HostStringRecord* record = StringRecord(s);
    return record ? record->refCount : 0;
}

void EmulatedHost::Release(HostString s) {
    HostStringRecord* record = StringRecord(s);
    if (!record) return;
    if (record->refCount <= 0) return NoteError("test released a dead string");
    // The record outlives this moment; only its buffer goes, and RefCount answers 0 for it from
    // then on.
    if (--record->refCount == 0) StringDied(record);
}

void EmulatedHost::StringDied(HostStringRecord* record) {
    // A null buffer marks a string that has died already, which lets the destructor call this for
    // every record, dead or alive.
    if (!record->buffer) return;
    auto guarded = guardedBuffers_.find(record);
    if (guarded != guardedBuffers_.end()) {
        VirtualFree(guarded->second, 0, MEM_RELEASE);
        guardedBuffers_.erase(guarded);
    } else {
        delete[] record->buffer;
    }
    record->buffer = nullptr;
    record->length = 0;
    HostStringRecord* oldest = nullptr;
    // The record joins the latest dead ones. Once that history is full, each new death pushes out
    // the oldest record, which leaves `strings_` before it is deleted so that its address is no
    // longer accepted.
    if (!closing_ && deadStrings_.Push(record, &oldest)) {
        strings_.erase(oldest);
        Forget(oldest);
        delete oldest;
    }
}

// A freed handle's reference counts go with it, unless they show the plugin still holding
// (or having over-released) it.
void EmulatedHost::Forget(const void* handle) {
    auto it = counts_.find(handle);
    if (it != counts_.end() && it->second.HeldByPlugin() == 0) counts_.erase(it);
}

// ---- Objects ---------------------------------------------------------------------------

HostObjectRecord* EmulatedHost::Object(HostObject o) const {
    auto* record = static_cast<HostObjectRecord*>(o);
    return o && objects_.count(record) ? record : nullptr;
}

HostObject EmulatedHost::NewPicture(int width, int height, COLORREF fill, uint8_t drawFlag) {
    auto* record = new HostObjectRecord{kObjectMagic, 1, ObjectKind::Picture, "Picture"};
    record->width = width;
    record->height = height;
    record->drawFlag = drawFlag;
    // The bitmap is made to match the screen because a new memory device context holds a
    // monochrome bitmap, and one made compatible with that would be monochrome too.
    HDC screen = GetDC(nullptr);
    // A width or height of zero or less gives a bitmap of 1 in that direction, while the record
    // keeps the size that was asked for.
    record->bitmap = CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, record->bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT r = {0, 0, width, height};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    // The bitmap has to be deselected before the device context goes: GDI allows a bitmap in only
    // one context at a time, and it is used again later.
    SelectObject(dc, previous);
    DeleteDC(dc);
    objects_.insert(record);
    return record;
}

HostObject EmulatedHost::NewReceiver(bool performsAction) {
    auto* record = new HostObjectRecord{kObjectMagic, 1, ObjectKind::Receiver, "Receiver"};
    record->performsAction = performsAction;
    objects_.insert(record);
    return record;
}

HostObject EmulatedHost::NewPlainObject(const std::string& className) {
    auto* record = new HostObjectRecord{kObjectMagic, 1, ObjectKind::Plain, className};
    objects_.insert(record);
    return record;
}

int32_t EmulatedHost::ObjectRefCount(HostObject o) const {
    HostObjectRecord* record = Object(o);
    return record ? record->refCount : 0;
}

void EmulatedHost::ReleaseObject(HostObject o) {
    HostObjectRecord* record = Object(o);
    if (!record) return;
    if (record->refCount <= 0) return NoteError("test released a dead object");
    // Only graphics are torn down at zero. Other kinds keep their record, and a picture its
    // bitmap, until the host is destroyed.
    if (--record->refCount == 0 && record->kind == ObjectKind::Graphics)
        DestroyGraphics(reinterpret_cast<GraphicsObject*>(record));
}

int EmulatedHost::HeldByPlugin(const void* handle) const {
    auto it = counts_.find(handle);
    return it == counts_.end() ? 0 : it->second.HeldByPlugin();
}

int EmulatedHost::TotalHeldByPlugin() const {
    int total = 0;
    // Includes the counts Forget kept for handles that have been freed since.
    for (const auto& entry : counts_) total += entry.second.HeldByPlugin();
    return total;
}

// ---- Graphics --------------------------------------------------------------------------

GraphicsObject* EmulatedHost::NewOffscreenGraphics(int width, int height, int32_t originX, int32_t originY,
                                                   COLORREF fill) {
    auto* graphics = new GraphicsObject();
    graphics->header = HostObjectRecord{kObjectMagic, 1, ObjectKind::Graphics, "Graphics"};
    // Marks a surface with no place in the window: DestroyGraphics copies nothing back for it,
    // logs no release and reports no changed area.
    graphics->offscreen = true;
    graphics->originX = originX;
    graphics->originY = originY;
    graphics->surface.reset(new Surface(width, height, fill));
    graphics->initialState = CaptureDcState(graphics->Dc());
    objects_.insert(&graphics->header);
    return graphics;
}

GraphicsObject* EmulatedHost::NewControlGraphics(PlacedControl& control) {
    auto* graphics = new GraphicsObject();
    graphics->header = HostObjectRecord{kObjectMagic, 1, ObjectKind::Graphics, "Graphics"};
    graphics->bounds = control.bounds;
    graphics->control = &control;
    const int m = options_.graphicsMargin;
    graphics->margin = m;
    const int width = control.bounds.right - control.bounds.left;
    const int height = control.bounds.bottom - control.bounds.top;
    // The device origin stays at the control's top-left (the plugin clips in device
    // coordinates), so the margin can only lie right of and below the control. A control
    // of no size or inverted bounds has nothing inside: all its surface is margin.
    const int outerWidth = m > 0 ? (width > 0 ? width : 0) + m : width;
    // With a margin of 4, a control 80 wide and -5 high gets a surface of 84 by 4. Without a
    // margin the plain width and height are passed on, whatever their sign.
    const int outerHeight = m > 0 ? (height > 0 ? height : 0) + m : height;
    graphics->surface.reset(new Surface(outerWidth, outerHeight, options_.windowBackground));
    // Starts from what the window shows at that place, so parts the control does not paint keep
    // their present look.
    graphics->surface->CopyFrom(*window_, control.bounds.left, control.bounds.top, outerWidth, outerHeight, 0, 0);
    // Lets the plugin draw in window coordinates: for a control whose left edge is at 20, x = 25
    // lands on device column 5.
    SetWindowOrgEx(graphics->Dc(), control.bounds.left, control.bounds.top, nullptr);
    if (m > 0) {
        graphics->before.reset(new Surface(outerWidth, outerHeight, options_.windowBackground));
        graphics->before->CopyFrom(*graphics->surface, 0, 0, outerWidth, outerHeight, 0, 0);
    }
    // Captured after the origin is moved, so the moved origin belongs to the state the drawing
    // must leave behind.
    graphics->initialState = CaptureDcState(graphics->Dc());
    objects_.insert(&graphics->header);
    return graphics;
}

void EmulatedHost::DestroyGraphics(GraphicsObject* graphics) {
    // The callback comes first, while the surface still holds the finished drawing and its
    // selections.
    if (graphicsReleased) graphicsReleased(*graphics);
    for (const std::string& problem : graphics->SelectionProblems()) NoteError("graphics released: " + problem);
    if (!graphics->offscreen) {
        const HostRect& b = graphics->bounds;
        // Only the control's own bounds are copied. Anything drawn in the margin stays on the
        // private surface and never reaches the window's picture.
        window_->CopyFrom(*graphics->surface, 0, 0, b.right - b.left, b.bottom - b.top, b.left, b.top);
        if (graphics->handedToPlugin)
            AddLog(graphics->control ? graphics->control->Instance() : nullptr, kLogGraphicsReleased);
        if (surfaceChanged) surfaceChanged(b);
    }
    // The record stays known (dead, count 0) among the latest dead ones, so late misuse is caught.
    graphics->surface.reset(new Surface(1, 1, 0));
    GraphicsObject* oldest = nullptr;
    if (!closing_ && deadGraphics_.Push(graphics, &oldest)) {
        // Taken out of the set before the delete, so Object() no longer accepts the address.
        objects_.erase(&oldest->header);
        Forget(oldest);
        delete oldest;
    }
}

// ---- Windows ---------------------------------------------------------------------------

void EmulatedHost::CreateWindows() {
    auto* record = new HostObjectRecord{kObjectMagic, 1, ObjectKind::Window, "Window"};
    objects_.insert(record);
    windowObject_ = record;
    if (options_.hostWindow) {
        record->hwnd = options_.hostWindow;
        return;
    }
    if (!options_.createWindow) return;
    // A window class lasts for the process, so a later host must not register it again. A failed
    // attempt leaves this false and is repeated by the next host.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ClassicHostWindow";
        // Win32 takes a system colour index plus one in place of a brush handle here.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        registered = RegisterClassA(&wc) != 0;
    }
    frame_ = CreateWindowExA(0, "ClassicHostWindow", "Emulated host", WS_OVERLAPPEDWINDOW, 0, 0,
                             options_.windowWidth + 40, options_.windowHeight + 60, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!frame_) return;
    HWND parent = frame_;
    if (options_.inTabControl) {
        tab_ = CreateWindowExA(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE, 4, 4, options_.windowWidth + 8,
                               options_.windowHeight + 8, frame_, nullptr, GetModuleHandleA(nullptr), nullptr);
        // If the tab control cannot be created, the content window goes straight into the frame.
        if (tab_) parent = tab_;
    }
    record->hwnd = CreateWindowExA(0, "ClassicHostWindow", "", WS_CHILD | WS_VISIBLE, 2, 2, options_.windowWidth,
                                   options_.windowHeight, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// ---- Controls --------------------------------------------------------------------------

PlacedControl& EmulatedHost::Place(const std::string& className, HostRect bounds, bool construct) {
    ControlDefinition* definition = Definition(className);
    if (!definition) {
        NoteError("no registered class " + className);
        // An unknown class still yields a control, built on an empty definition, so that the
        // function has something to refer to after noting the error. The definition is static
        // because the control may outlive this call.
        static ControlDefinition none = {};
        static BehaviourTable noBehaviour = {};
        none.behaviour = &noBehaviour;
        none.name = "";
        definition = &none;
    }
    // Each control is allocated on its own, so the returned reference stays valid when `controls_`
    // grows. It ends with Remove or with the host.
    controls_.emplace_back(new PlacedControl(*this, *definition, bounds));
    PlacedControl& control = *controls_.back();
    if (construct) control.Construct();
    return control;
}

void EmulatedHost::Remove(PlacedControl& control) {
    // Destruct runs while the control is still listed, so ControlOf can find it during the call.
    // The erase then deletes it and the caller's reference is dead.
    if (control.Constructed()) control.Destruct();
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        if (it->get() == &control) {
            controls_.erase(it);
            return;
        }
    }
}

PlacedControl* EmulatedHost::ControlOf(ControlInstance instance) const {
    for (const auto& control : controls_)
        if (control->Instance() == instance) return control.get();
    return nullptr;
}

// Returns copies, oldest first, of the entries the bounded log still holds; in a long run the
// earliest have been dropped.
std::vector<LogEntry> EmulatedHost::Log() const {
    std::vector<LogEntry> entries;
    log_.ForEach([&entries](const LogEntry& entry) { entries.push_back(entry); });
    return entries;
}

std::vector<std::string> EmulatedHost::LogTexts() const {
    std::vector<std::string> texts;
    log_.ForEach([&texts](const LogEntry& entry) { texts.push_back(entry.text); });
    return texts;
}

}  // namespace harness
