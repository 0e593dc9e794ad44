// Wrappers around the host's named entries. Each is bound on first use through the
// resolver given to QORAPluginMain, cached, and returns a fixed fallback while the
// host offers no entry of that name.
#pragma once

#include <windows.h>

#include "host/host_types.h"
#include "host/picture_description.h"

struct ControlDefinition;

namespace host {

// Every entry the plugin binds, named as the host names it.
enum class Entry {
    PluginRegisterControl,
    QORAGetQXVersion,
    StringGetCString,
    PluginInterpretConstantValue,
    PluginDefaultControlFont,
    PluginDefaultControlCaption,
    PluginDefaultControlFontSize,
    QORALockObject,
    QORAUnlockObject,
    QORALockString,
    QORAUnlockString,
    GetInterfaceRoutine,
    lockPictureDescription,
    unlockPictureDescription,
    drawPicturePrimitive,
    GetEventInstance,
    GetControlBounds,
    GetControlVisible,
    QORAGetControlEnabled,
    QORAGetControlGraphics,
    QORAGetWin32Charset,
    QORAGraphicsDC,
    QORAInvalidateControl,
    getControlWindow,
    PluginNewInstance,
    QORASetAccelerator,
    RuntimeRaiseException,
    GetTabPanelVisible,
    QORAGetControlHandle,
    QORAGetWindowHandle,
    QORAGetStringEncoding,
    QORALoadGlobalMethod,
    QORAGetGraphicsOrigin,
    kCount
};

// Stores the resolver; called once by the entry.
void SetResolver(HostResolver resolver);

// Whether the host offers the entry, bound as a wrapper's first call would bind it. A
// caller that takes a reference only where the host can give one asks this before it
// gives the reference back.
bool Offers(Entry entry);

// Empties every cache. The plugin itself never unbinds; a test starts from scratch with it.
void ForgetBindings();

void PluginRegisterControl(ControlDefinition* definition);
double QORAGetQXVersion();
const char* StringGetCString(HostString s);
HostString PluginInterpretConstantValue(HostString s);  // owned; fallback: s with one more lock
// Gives back what PluginInterpretConstantValue returned: the host's own result, or the
// argument with the lock its fallback took; nothing when that fallback could take none.
void ReleaseInterpretedValue(HostString s);
HostString PluginDefaultControlFont();                  // owned
HostString PluginDefaultControlCaption();               // owned
int32_t PluginDefaultControlFontSize();
void QORALockObject(HostObject o);
void QORAUnlockObject(HostObject o);
void QORALockString(HostString s);
void QORAUnlockString(HostString s);
void* GetInterfaceRoutine(HostObject o, const char* interfaceName, const char* routineName);
void lockPictureDescription(HostObject picture, PictureDescription* description);
void unlockPictureDescription(HostObject picture);
void drawPicturePrimitive(HDC dc, HostObject picture, HostRect* rect, int32_t value);
// The handler the user attached to an event, by the id the host wrote into its row.
void* GetEventInstance(ControlInstance instance, uint32_t eventId);
void GetControlBounds(ControlInstance instance, HostRect* bounds);
int32_t GetControlVisible(ControlInstance instance);
bool QORAGetControlEnabled(ControlInstance instance);
HostGraphics QORAGetControlGraphics(ControlInstance instance);  // owned
int32_t QORAGetWin32Charset();
HDC QORAGraphicsDC(HostGraphics graphics);
void QORAInvalidateControl(ControlInstance instance);
HostObject getControlWindow(ControlInstance instance);
HostObject PluginNewInstance(const char* className);  // owned
void QORASetAccelerator(ControlInstance instance, HostString caption);
void RuntimeRaiseException(HostObject exception);
int32_t GetTabPanelVisible(ControlInstance instance);
HWND QORAGetControlHandle(ControlInstance instance);
HWND QORAGetWindowHandle(HostObject window);
uint32_t QORAGetStringEncoding(HostString s);
void* QORALoadGlobalMethod(const char* moduleName, const char* declaration);
void QORAGetGraphicsOrigin(HostGraphics graphics, int32_t* x, int32_t* y);

// Characters of a host string read in place: "" for null, else buffer + 1.
const char* StringText(HostString s);

// Bytes of a host string's text that starts at `text`, which is either the string's own
// characters (StringText) or its StringGetCString. UTF-16 characters hold zero bytes, so
// for a string whose encoding is UTF-16 text (text::IsUtf16Text, the encodings the text
// code reads as units), read in place, the length word of the shared string record (its
// fourth word) counts; any other text ends at its first NUL.
uint32_t TextByteLength(HostString s, const char* text);

// Bounds of a control, empty when the host cannot tell.
HostRect ControlBounds(ControlInstance instance);

}  // namespace host
