// What a driver of the workbench (its test, a script) relies on: the window class, the
// status line's control id, the sync message and the command-line switch naming the
// event the workbench sets when it is ready and after each sync message.
#pragma once

namespace workbench {

const wchar_t kWindowClass[] = L"ClassicControlsWorkbench";
const int kStatusId = 100;
const wchar_t kSyncMessageName[] = L"ClassicControlsWorkbench.Sync";
const wchar_t kSignalSwitch[] = L"--signal";

}  // namespace workbench
