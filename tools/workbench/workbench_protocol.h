// What a driver of the workbench (its test, a script) relies on: the window class, the
// status line's control id, the sync message, the command-line switch naming the event
// the workbench sets when it is ready and after each sync message, and screenshots.
#pragma once

namespace workbench {

const wchar_t kWindowClass[] = L"ClassicControlsWorkbench";
const int kStatusId = 100;
// The event log, a list box of time-stamped events, oldest first.
const int kEventLogId = 101;
// The inspector's windows. Return in the value box stores, in the argument box calls.
const int kPickId = 200;        // combo box: the controls by name
const int kPropertiesId = 201;  // list box: "Name = value    (Type, Group)"
const int kValueId = 202;       // combo box with an edit: the value to store
const int kEncodingId = 203;    // combo box: the host encoding texts are carried in
const int kStoreId = 204;       // button: store the value into the selected property
const int kMethodId = 205;      // combo box: the method declarations
const int kArgumentsId = 206;   // edit: the arguments, separated by commas
const int kCallId = 207;        // button: call the method
const int kOutcomeId = 208;     // static: what the last store or call did
const int kThemedId = 209;      // check box: visual styles on; a change restarts the controls
const int kMouseDownTrueId = 210;  // check box: every MouseDown handler answers True
const int kDescriptionId = 211;    // read-only edit: what the selected property or method does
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
