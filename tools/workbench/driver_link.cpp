/*
 * Answers a driver in another process through named kernel objects: Signal sets the driver's
 * event, and Shoot fills a shared file mapping with a picture of the window. Without a signal name
 * both do nothing.
 */
#include "driver_link.h"

#include <string.h>

#include "workbench_protocol.h"

namespace workbench {

DriverLink::~DriverLink() {
    // The mapping stays open between shots because a named mapping disappears with its last
    // handle, and the driver opens it by name.
    if (shot_) CloseHandle(shot_);
}

UINT DriverLink::SyncMessage() {
    // Windows gives every process that registers this name the same number, so both sides agree on
    // it.
    static const UINT message = RegisterWindowMessageW(kSyncMessageName);
    return message;
}

void DriverLink::Signal() {
    if (signalName_.empty()) return;
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, signalName_.c_str());
    if (!event) return;
    SetEvent(event);
    CloseHandle(event);
}

void DriverLink::Shoot(HWND window) {
    if (signalName_.empty()) return;
    RECT client;
    GetClientRect(window, &client);
    const ShotHeader header = {client.right, client.bottom};
    // A client area of 800 x 600 needs 8 + 1,920,000 bytes. Rows of 32-bit pixels need no padding.
    const DWORD size = sizeof(header) + static_cast<DWORD>(header.width) * header.height * 4;
    // Created once, at the size of the first shot; later shots reuse it and must fit in it.
    if (!shot_)
        shot_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                   (signalName_ + kShotSuffix).c_str());
    void* view = shot_ ? MapViewOfFile(shot_, FILE_MAP_WRITE, 0, 0, size) : nullptr;
    if (!view) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = header.width;
    // A negative height makes the rows run top-down, as the protocol promises.
    info.bmiHeader.biHeight = -header.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, header.width, header.height, windowDc, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; it must be finished before the bits are read
    // directly.
    GdiFlush();
    memcpy(view, &header, sizeof(header));
    memcpy(static_cast<char*>(view) + sizeof(header), bits, size - sizeof(header));
    // A bitmap has to be selected out of its device context before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
    UnmapViewOfFile(view);
}

}  // namespace workbench
