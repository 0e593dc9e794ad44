// The host's life cycle on the workbench: a real emulated host on the workbench window
// with every control of the layout placed, started in the classic or the themed look and
// torn down again for a switch of look; and the count of calls into the plugin in
// progress, which keeps the window from re-entering it while a pop-up menu runs.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/emulated_host.h"
#include "harness/placed_control.h"

namespace workbench {

class ControlHost {
public:
    // A call into the plugin for as long as it lives.
    class Call {
    public:
        explicit Call(ControlHost& host) : depth_(host.depth_) { ++depth_; }
        ~Call() { --depth_; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        int& depth_;
    };

    // Starts a fresh host on `window` and places every control. The look is fixed before
    // the first control is constructed, which opens its theme. `surfaceChanged` hears of
    // every drawing on the host's surface.
    void Start(HWND window, bool themed, std::function<void(const HostRect&)> surfaceChanged);
    void Stop();
    bool Running() const { return host_ != nullptr; }

    harness::EmulatedHost& Host() { return *host_; }
    const std::vector<harness::PlacedControl*>& Controls() const { return controls_; }
    // The workbench's name of each control and its instance, in the order of Controls().
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<ControlInstance>& Instances() const { return instances_; }
    // The topmost control whose bounds hold the point, or null.
    harness::PlacedControl* ControlAt(int x, int y) const;

    // True while a call into the plugin is in progress (a pop-up menu runs inside one).
    bool InCall() const { return depth_ > 0; }

private:
    void DrawLabels();
    void PlaceControls();

    std::unique_ptr<harness::EmulatedHost> host_;
    std::vector<harness::PlacedControl*> controls_;
    std::vector<std::string> names_;
    std::vector<ControlInstance> instances_;
    int depth_ = 0;
};

}  // namespace workbench
