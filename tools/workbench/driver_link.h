// The workbench's side of the driver protocol (workbench_protocol.h): the named event it
// sets once it shows and after each sync message, and the screenshot it copies into a
// file mapping on request.
#pragma once

#include <windows.h>

#include <string>

namespace workbench {

class DriverLink {
public:
    // `signalName`: the event named on the command line; empty when no driver is there.
    explicit DriverLink(const std::wstring& signalName) : signalName_(signalName) {}
    ~DriverLink();
    DriverLink(const DriverLink&) = delete;
    DriverLink& operator=(const DriverLink&) = delete;

    // The message a driver posts after its input to learn that everything before it has
    // been handled.
    static UINT SyncMessage();

    void Signal();
    // Copies the client area of `window` as it shows into the shot file mapping.
    void Shoot(HWND window);

private:
    std::wstring signalName_;
    HANDLE shot_ = nullptr;
};

}  // namespace workbench
