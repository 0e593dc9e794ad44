// The emulated host: loads ClassicControls.dll, enters it with its own resolver and
// implements every host entry the plugin binds, with reference counts, graphics on DIB
// sections, recording event handlers, pictures and windows.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "harness/bounded_history.h"
#include "harness/dc_state.h"
#include "harness/host_entry_side.h"
#include "harness/host_objects.h"
#include "harness/log_lines.h"
#include "harness/platform_hooks.h"
#include "harness/surface.h"
#include "registry/definition_records.h"

namespace harness {

class EmulatedHost;
class PlacedControl;

// A host graphics object: a DIB surface with a device context. Control graphics map
// window coordinates to the surface with the device origin at the control's top-left;
// offscreen graphics have device coordinates equal to logical ones and an origin that
// QORAGetGraphicsOrigin reports.
struct GraphicsObject {
    HostObjectRecord header;
    bool offscreen = false;
    int32_t originX = 0;
    int32_t originY = 0;
    bool reportsOrigin = true;
    std::unique_ptr<Surface> surface;
    HostRect bounds = {0, 0, 0, 0};  // control graphics: where it lies in the window
    PlacedControl* control = nullptr;
    bool handedToPlugin = false;  // obtained through QORAGetControlGraphics
    // Control graphics: the surface reaches `margin` pixels past the control's right and
    // bottom edges, with the window's pixels there; `before` is the surface as handed out.
    int margin = 0;
    std::unique_ptr<Surface> before;
    DcState initialState;  // the device context as it was handed out

    HDC Dc() const { return surface->Dc(); }
    COLORREF Pixel(int x, int y) const { return surface->Pixel(x, y); }
    // Problems left by a drawing: a pen, brush or font still selected, or clipping left on.
    std::vector<std::string> SelectionProblems() const;
};

struct LogEntry {
    ControlInstance instance;
    std::string text;
};

struct HostOptions {
    double version = 2019.0;          // QORAGetQXVersion
    bool knowsNoNames = false;        // the resolver answers null for every name
    std::set<std::string> onlyNames;  // when not empty: the only names the resolver knows
    std::set<std::string> withheld;   // names the resolver does not know
    int windowWidth = 240;
    int windowHeight = 160;
    COLORREF windowBackground = RGB(0x12, 0x34, 0x56);
    bool createWindow = true;         // a real HWND for the host window when a display exists
    bool inTabControl = false;        // the window's control area lies inside a SysTabControl32
    HWND hostWindow = nullptr;        // when set: the host window is this real window; none is created
    int32_t win32Charset = 0;
    std::string defaultFont = "System";
    std::string defaultCaption = "Untitled";
    int32_t defaultFontSize = 0;
    uint32_t defaultEncoding = 0x08000100;  // UTF-8
    // Host string buffers end right before an inaccessible page, so a read past the
    // terminator faults at once.
    bool guardStrings = false;
    // Called after the platform hooks are patched in and before the plugin is entered: a
    // test's chance to make GDI, the heap or the clock misbehave during registration too.
    std::function<void()> beforeEntry;
    // Control graphics reach this many pixels past the control's right and bottom edges
    // (their device origin stays at its top-left), so that a drawing beside the control
    // lands somewhere a test can see (graphicsReleased); only the control's own rectangle
    // goes back onto the window surface.
    int graphicsMargin = 0;
};

class EmulatedHost : private EntrySide {
public:
    explicit EmulatedHost(HostOptions options = HostOptions());
    ~EmulatedHost();
    EmulatedHost(const EmulatedHost&) = delete;
    EmulatedHost& operator=(const EmulatedHost&) = delete;

    static EmulatedHost* Current();
    HMODULE Plugin() const { return plugin_; }
    HostOptions& Options() { return options_; }

    // Resolver.
    void Withhold(const std::string& name) { options_.withheld.insert(name); }
    void Offer(const std::string& name) { options_.withheld.erase(name); }
    void SetKnowsNoNames(bool value) { options_.knowsNoNames = value; }
    const std::vector<std::string>& ResolverRequests() const { return resolverRequests_; }
    void* Resolve(const char* name);
    // Whether the resolver answers the name now.
    bool Knows(const std::string& name) const;
    // The resolver function itself, for tests that enter the plugin's code linked in.
    static HostResolver ResolverFunction();

    // Registration.
    const std::vector<ControlDefinition*>& Registered() const { return registered_; }
    ControlDefinition* Definition(const std::string& className) const;
    const std::vector<int32_t>& PluginVersions() const { return pluginVersions_; }
    // True when the plugin saw a host older than 5.9 (or no version at all) at registration
    // and so handed over three-word method rows.
    bool LegacyMethodRows() const { return legacyMethodRows_; }
    static const uint32_t kInstanceDataOffset = 24;

    // Strings, owned by the caller (count 1) until released with Release().
    HostString NewString(const std::string& bytes, uint32_t encoding);
    HostString NewString(const std::string& bytes) { return NewString(bytes, options_.defaultEncoding); }
    std::string Bytes(HostString s) const;
    uint32_t Encoding(HostString s) const;
    int32_t RefCount(HostString s) const;
    void Release(HostString s);
    // The record of a string this host made; null for any other handle.
    HostStringRecord* StringRecord(HostString s) const;

    // Objects, owned by the caller (count 1) until released with ReleaseObject().
    HostObject NewPicture(int width, int height, COLORREF fill, uint8_t drawFlag = 0);
    HostObject NewReceiver(bool performsAction = true);
    HostObject NewPlainObject(const std::string& className);
    int32_t ObjectRefCount(HostObject o) const;
    void ReleaseObject(HostObject o);
    HostObjectRecord* Object(HostObject o) const;

    // References the plugin holds now (locks plus owned results, less unlocks), per handle and overall.
    int HeldByPlugin(const void* handle) const;
    int TotalHeldByPlugin() const;
    // A reference the plugin returned from a getter or method, owned by the host from now on.
    // A host without the entry that locks strings (or objects) cannot have been given a lock
    // on one: it borrows the value and takes nothing over.
    void TakeFromPlugin(const void* handle) {
        if (!handle) return;
        if (StringRecord(const_cast<void*>(handle)) ? !Knows("QORALockString") : !Knows("QORALockObject")) return;
        ++counts_[handle].returned;
    }
    // Misuse seen: unlocks of dead or unknown handles, counts below zero.
    const std::vector<std::string>& Errors() const { return errors_; }
    void NoteError(const std::string& error) { errors_.push_back(error); }

    // Graphics.
    Surface& WindowSurface() { return *window_; }
    COLORREF Pixel(int x, int y) const { return window_->Pixel(x, y); }
    // An offscreen graphics object, owned by the caller (release with ReleaseObject).
    GraphicsObject* NewOffscreenGraphics(int width, int height, int32_t originX, int32_t originY,
                                         COLORREF fill = RGB(0x12, 0x34, 0x56));
    GraphicsObject* NewControlGraphics(PlacedControl& control);

    // Windows.
    HostObject WindowObject() { return windowObject_; }
    HWND WindowHandle() const { return windowObject_ ? Object(windowObject_)->hwnd : nullptr; }
    HWND FrameHandle() const { return frame_; }

    // Controls.
    PlacedControl& Place(const std::string& className, HostRect bounds, bool construct = true);
    void Remove(PlacedControl& control);
    PlacedControl* ControlOf(ControlInstance instance) const;
    const std::vector<std::unique_ptr<PlacedControl>>& Controls() const { return controls_; }

    // The call log: events fired, redraw requests, host entries with effects, in order.
    // It keeps the latest kLogKept entries; older ones are dropped as new ones come.
    static const size_t kLogKept = 4096;
    std::vector<LogEntry> Log() const;
    Texts LogTexts() const;
    void ClearLog() { log_.Clear(); }
    void AddLog(ControlInstance instance, const std::string& text) { log_.Push({instance, text}); }

    // Called when a control fires an event, after it is logged and before the handler
    // answers: a test's view of the control from inside the user's handler.
    std::function<void(PlacedControl& control, const std::string& eventName)> onEvent;
    // Called when the plugin takes control graphics to draw at once, after it is logged:
    // a test's view of the state the control is about to show.
    std::function<void(PlacedControl& control)> onControlGraphics;
    // Called inside a receiver's "PerformAction", after it is logged: the receiver's code.
    std::function<void(HostObject receiver)> onPerformAction;

    // Told the window-coordinate rectangle each time control graphics are given back and
    // their drawing lands on the window surface (a tool shows it in a real window at once).
    std::function<void(const HostRect&)> surfaceChanged;
    // Called when a graphics object is released for good, before its drawing goes back onto
    // the window: a test's view of what was drawn (`before`, `initialState`).
    std::function<void(GraphicsObject&)> graphicsReleased;

    // Asked at each call of a host entry that can fail, with the entry's name; answering
    // true makes this call fail as a host in trouble would: no string, graphics, DC, window,
    // event handler, interface routine, instance or method (null), or the bounds or origin
    // left as the caller had them.
    std::function<bool(const char* entry)> failEntry;

    // The host-language method "Ticks() as Integer".
    bool offersTicks = true;
    int32_t ticks = 0;

    // A string that dies stays known as dead among the latest kDeadKept dead strings, so
    // late use of it is caught; older dead headers are freed.
    static const size_t kDeadKept = 1024;

private:
    friend EntrySide& EntrySideOf(EmulatedHost& host);
    // The entries' side (host_entry_side.h).
    void OnPluginVersion(int32_t version) override { pluginVersions_.push_back(version); }
    void OnRegister(ControlDefinition* definition) override;
    const EventInfo* EventById(uint32_t id) const override;
    ReferenceCount& Counts(const void* handle) override { return counts_[handle]; }
    void DestroyGraphics(GraphicsObject* graphics) override;
    void StringDied(HostStringRecord* record) override;

    void CreateWindows();

    HostOptions options_;
    HMODULE plugin_ = nullptr;
    std::vector<std::string> resolverRequests_;
    std::vector<ControlDefinition*> registered_;
    std::vector<int32_t> pluginVersions_;
    bool legacyMethodRows_ = false;
    std::map<uint32_t, EventInfo> events_;
    uint32_t nextEventId_ = 1;
    std::set<HostStringRecord*> strings_;
    std::map<HostStringRecord*, void*> guardedBuffers_;  // record -> VirtualAlloc base
    std::set<HostObjectRecord*> objects_;
    std::map<const void*, ReferenceCount> counts_;
    std::vector<std::string> errors_;
    std::unique_ptr<Surface> window_;
    HostObject windowObject_ = nullptr;
    HWND frame_ = nullptr;
    HWND tab_ = nullptr;
    std::vector<std::unique_ptr<PlacedControl>> controls_;
    BoundedHistory<LogEntry> log_{kLogKept};
    // Dead strings and graphics still known as such; freed when they fall out.
    BoundedHistory<HostStringRecord*> deadStrings_{kDeadKept};
    BoundedHistory<GraphicsObject*> deadGraphics_{kDeadKept};
    bool closing_ = false;  // the destructor frees every record itself
    void Forget(const void* handle);
};

}  // namespace harness
