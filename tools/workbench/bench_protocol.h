// What a driver of the workbench (its test, a script) relies on: the window class, the
// status line's control id, the sync message, the command-line switch naming the event
// the workbench sets when it is ready and after each sync message, and screenshots.
#pragma once

namespace workbench {

const wchar_t kWindowClass[] = L"ClassicControlsWorkbench";
const int kStatusId = 100;
const wchar_t kSyncMessageName[] = L"ClassicControlsWorkbench.Sync";
const wchar_t kSignalSwitch[] = L"--signal";

// The sync message's wParam: 0 only syncs; kShootRequest also copies the window's client
// area, read back from its own device context, into the file mapping named after the
// signal plus kShotSuffix: a ShotHeader, then the pixels as top-down 32-bit BGRX rows.
const unsigned kShootRequest = 1;
const wchar_t kShotSuffix[] = L".shot";
struct ShotHeader {
    int width;
    int height;
};

}  // namespace workbench
