// Every host entry the plugin calls, written once: its name as the host spells it, its
// result, its arguments (typed, then as passed on) and what the plugin takes instead when
// the host has no entry of that name. The plugin expands the lists into its wrappers
// (host_binding.h); each host of the harness expands them into its table of entries, so
// a host that lacks an entry, or gives one another argument list, fails to compile.
//
//   X(name, result, (typed arguments), (arguments), value without the entry)
//
// An entry without a result falls back to `void()`, doing nothing. A result the caller
// owns is a reference it must release (QORAUnlockString or QORAUnlockObject).
#pragma once

#include <windows.h>

#include "host/host_types.h"
#include "host/picture_description.h"

struct ControlDefinition;

// Called once by the library's entry with the interface version of its definitions. The
// entry asks the resolver for it itself, each time it runs: it is no bound entry.
#define HOST_DIRECT_ENTRIES(X) X(RegisterPluginVersion, void, (int32_t version), (version), void())

// The entries bound on first use and cached (host_binding.h), in the order of host::Entry.
#define HOST_BOUND_ENTRIES(X)                                                                                    \
    X(PluginRegisterControl, void, (ControlDefinition * definition), (definition), void())                      \
    X(QORAGetQXVersion, double, (), (), 0.0)                                                                     \
    X(StringGetCString, const char*, (HostString s), (s), nullptr)                                               \
    /* Owned; without the entry the argument itself, with one more lock on it. */                               \
    X(PluginInterpretConstantValue, HostString, (HostString s), (s), (QORALockString(s), s))                     \
    X(PluginDefaultControlFont, HostString, (), (), nullptr)    /* owned */                                      \
    X(PluginDefaultControlCaption, HostString, (), (), nullptr) /* owned */                                      \
    X(PluginDefaultControlFontSize, int32_t, (), (), 0)                                                          \
    X(QORALockObject, void, (HostObject o), (o), void())                                                         \
    X(QORAUnlockObject, void, (HostObject o), (o), void())                                                       \
    X(QORALockString, void, (HostString s), (s), void())                                                         \
    X(QORAUnlockString, void, (HostString s), (s), void())                                                       \
    X(GetInterfaceRoutine, void*, (HostObject o, const char* interfaceName, const char* routineName),            \
      (o, interfaceName, routineName), nullptr)                                                                  \
    /* Without the entry the description is left as it was. */                                                  \
    X(lockPictureDescription, void, (HostObject picture, PictureDescription * description), (picture, description), \
      void())                                                                                                    \
    X(unlockPictureDescription, void, (HostObject picture), (picture), void())                                   \
    X(drawPicturePrimitive, void, (HDC dc, HostObject picture, HostRect * rect, int32_t value),                  \
      (dc, picture, rect, value), void())                                                                        \
    /* The handler the user attached to an event, by the id the host wrote into its row. */                     \
    X(GetEventInstance, void*, (ControlInstance instance, uint32_t eventId), (instance, eventId), nullptr)       \
    /* Without the entry the rectangle is left as it was. */                                                    \
    X(GetControlBounds, void, (ControlInstance instance, HostRect * bounds), (instance, bounds), void())          \
    X(GetControlVisible, int32_t, (ControlInstance instance), (instance), 0)                                     \
    X(QORAGetControlEnabled, HostBoolean, (ControlInstance instance), (instance), false)                         \
    X(QORAGetControlGraphics, HostGraphics, (ControlInstance instance), (instance), nullptr) /* owned */          \
    X(QORAGetWin32Charset, int32_t, (), (), 0)                                                                   \
    X(QORAGraphicsDC, HDC, (HostGraphics graphics), (graphics), nullptr)                                         \
    X(QORAInvalidateControl, void, (ControlInstance instance), (instance), void())                               \
    X(getControlWindow, HostObject, (ControlInstance instance), (instance), nullptr)                             \
    X(PluginNewInstance, HostObject, (const char* className), (className), nullptr) /* owned */                  \
    X(QORASetAccelerator, void, (ControlInstance instance, HostString caption), (instance, caption), void())     \
    X(RuntimeRaiseException, void, (HostObject exception), (exception), void())                                  \
    X(GetTabPanelVisible, int32_t, (ControlInstance instance), (instance), 0)                                    \
    X(QORAGetControlHandle, HWND, (ControlInstance instance), (instance), nullptr)                               \
    X(QORAGetWindowHandle, HWND, (HostObject window), (window), nullptr)                                         \
    X(QORAGetStringEncoding, uint32_t, (HostString s), (s), 0)                                                   \
    X(QORALoadGlobalMethod, void*, (const char* moduleName, const char* declaration), (moduleName, declaration), \
      nullptr)                                                                                                   \
    /* Without the entry the two values are left as they were. */                                               \
    X(QORAGetGraphicsOrigin, void, (HostGraphics graphics, int32_t * x, int32_t * y), (graphics, x, y), void())

// Every entry a host offers the plugin.
#define HOST_ENTRIES(X) HOST_DIRECT_ENTRIES(X) HOST_BOUND_ENTRIES(X)
