// A host with no bookkeeping, for timing the plugin alone: its import table is left as the
// loader made it, strings and objects are plain counted records freed at zero, a control
// finds its own record through the host's header in front of its instance data, and
// nothing is logged or checked. Use the emulated host to check behaviour; this one only
// answers.
//
// Several bare hosts may live at once: each loads its own copy of the plugin (a second
// host copies the library file first), so one copy can be timed untouched while another
// is watched.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/host_objects.h"
#include "harness/surface.h"
#include "registry/definition_records.h"

namespace harness {

// Graphics the plugin draws through: an offscreen surface, device = logical coordinates.
struct BareGraphics {
    HostObjectRecord header;
    std::unique_ptr<Surface> surface;
    HDC Dc() const { return surface->Dc(); }
};

class BareHost;

class BareControl {
public:
    BareControl(BareHost& host, ControlDefinition& definition, HostRect bounds);
    ~BareControl();
    BareControl(const BareControl&) = delete;
    BareControl& operator=(const BareControl&) = delete;

    ControlInstance Instance() { return block_.data(); }
    ControlDefinition& Definition() { return definition_; }
    BareHost& Host() { return host_; }
    bool Has(const std::string& property) const { return Row(property) != nullptr; }
    void SetInteger(const std::string& property, int32_t value);
    // Gives the plugin `value`; the caller keeps its own reference.
    void SetString(const std::string& property, HostString value);
    void OffscreenRedraw(BareGraphics* graphics);

    HostRect bounds;

private:
    const PropertyEntry* Row(const std::string& property) const;

    BareHost& host_;
    ControlDefinition& definition_;
    std::vector<uint8_t> block_;
};

class BareHost {
public:
    // `beforeEntry` sees the loaded module before the plugin is entered (to hook it).
    explicit BareHost(std::function<void(HMODULE)> beforeEntry = nullptr);
    ~BareHost();
    BareHost(const BareHost&) = delete;
    BareHost& operator=(const BareHost&) = delete;

    HMODULE Plugin() const { return plugin_; }
    // Empty when the plugin loaded and registered; otherwise what went wrong.
    const std::string& Problem() const { return problem_; }
    ControlDefinition* Definition(const std::string& className) const;

    BareControl& Place(const std::string& className, HostRect bounds);
    void Remove(BareControl& control);

    // A string the caller owns (count 1) until it releases it.
    HostString NewString(const std::string& bytes, uint32_t encoding = 0x08000100);
    void Release(HostString s);

    BareGraphics* NewGraphics(int width, int height, COLORREF fill);
    void ReleaseGraphics(BareGraphics* graphics);
    // What a control draws into at once (during a click): one surface of the host's, the
    // control's top-left corner at its origin; the plugin's unlock leaves it to the host.
    static const int kAtOnceSize = 128;
    HostGraphics AtOnceGraphics(const HostRect& bounds);

    HWND Window() const { return window_; }
    // The resolver the plugin was entered with (registrations through it later are ignored).
    static HostResolver Resolver();
    void OnRegister(ControlDefinition* definition);

private:
    HMODULE plugin_ = nullptr;
    std::string copy_;  // the library file this host loaded, when it is a copy of its own
    std::string problem_;
    HWND window_ = nullptr;
    HostObjectRecord windowObject_;
    std::vector<ControlDefinition*> registered_;
    std::vector<std::unique_ptr<BareControl>> controls_;
    std::unique_ptr<BareGraphics> atOnce_;
};

}  // namespace harness
