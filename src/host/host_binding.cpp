/*
 * Calls the host's functions by name through one resolver and one address cache. Each wrapper asks
 * Bind for its entry, cast to the signature it expects, and calls it if there is one; otherwise it
 * returns zero, null or false, or leaves its output arguments untouched. SetResolver has to run
 * before the first useful call, since without a resolver an uncached entry counts as not offered.
 * The helpers at the end read host strings in place, relying on the layout of the string record,
 * and give bounds a defined value when the host has none.
 */
#include "host/host_binding.h"

#include <string.h>

#include "text/host_encoding.h"

namespace host {
namespace {

HostResolver g_resolver = nullptr;

// kCount is the last enumerator, so its value is the number of entries before it.
const size_t kEntries = static_cast<size_t>(Entry::kCount);

// In the order of host::Entry.
const char* const kEntryNames[] = {
    "PluginRegisterControl",
    "QORAGetQXVersion",
    "StringGetCString",
    "PluginInterpretConstantValue",
    "PluginDefaultControlFont",
    "PluginDefaultControlCaption",
    "PluginDefaultControlFontSize",
    "QORALockObject",
    "QORAUnlockObject",
    "QORALockString",
    "QORAUnlockString",
    "GetInterfaceRoutine",
    "lockPictureDescription",
    "unlockPictureDescription",
    "drawPicturePrimitive",
    "GetEventInstance",
    "GetControlBounds",
    "GetControlVisible",
    "QORAGetControlEnabled",
    "QORAGetControlGraphics",
    "QORAGetWin32Charset",
    "QORAGraphicsDC",
    "QORAInvalidateControl",
    "getControlWindow",
    "PluginNewInstance",
    "QORASetAccelerator",
    "RuntimeRaiseException",
    "GetTabPanelVisible",
    "QORAGetControlHandle",
    "QORAGetWindowHandle",
    "QORAGetStringEncoding",
    "QORALoadGlobalMethod",
    "QORAGetGraphicsOrigin",
};
// This catches a missing or surplus name, but not two names in swapped order, which would bind a
// wrapper to the wrong host function under the wrong signature.
static_assert(sizeof(kEntryNames) / sizeof(kEntryNames[0]) == kEntries, "one name per host entry");

// Null, or what the resolver last returned for the entry's name. A null answer is asked
// again at the next call: a host may offer an entry later.
void* g_addresses[kEntries] = {};

// Returns the entry's address as a function pointer, or null. The cast is unchecked: Fn must match
// the host's parameters and QORA_CALL convention exactly, or the call corrupts the stack.
template <typename Fn>
Fn Bind(Entry entry) {
    // A reference into the cache, so the assignment below fills the slot for later calls.
    void*& address = g_addresses[static_cast<size_t>(entry)];
    if (!address && g_resolver) address = g_resolver(kEntryNames[static_cast<size_t>(entry)]);
    return reinterpret_cast<Fn>(address);
}

}  // namespace

// Addresses already cached stay in use after a change of resolver; ForgetBindings clears them.
void SetResolver(HostResolver resolver) { g_resolver = resolver; }

// Asking also fills the cache, so a wrapper called afterwards uses the very address that was found
// here.
bool Offers(Entry entry) { return Bind<void*>(entry) != nullptr; }

// The resolver itself is kept, so the next call of each wrapper looks its name up again.
void ForgetBindings() {
    for (void*& address : g_addresses) address = nullptr;
}

void PluginRegisterControl(ControlDefinition* definition) {
    if (auto f = Bind<void(QORA_CALL*)(ControlDefinition*)>(Entry::PluginRegisterControl)) f(definition);
}

double QORAGetQXVersion() {
    auto f = Bind<double(QORA_CALL*)()>(Entry::QORAGetQXVersion);
    return f ? f() : 0.0;
}

const char* StringGetCString(HostString s) {
    auto f = Bind<const char*(QORA_CALL*)(HostString)>(Entry::StringGetCString);
    return f ? f(s) : nullptr;
}

// Without the entry the string comes back uninterpreted, locked once more so that the caller can
// release the result in the same way in both cases.
HostString PluginInterpretConstantValue(HostString s) {
    if (auto f = Bind<HostString(QORA_CALL*)(HostString)>(Entry::PluginInterpretConstantValue)) return f(s);
    QORALockString(s);  // the caller owns a reference either way
    return s;
}

void ReleaseInterpretedValue(HostString s) {
    // Three cases: with the interpreter, the host's result is released; with only QORALockString,
    // the extra lock is undone; with neither, no lock was taken, and unlocking would drop a
    // reference that belongs to someone else.
    if (Offers(Entry::PluginInterpretConstantValue) || Offers(Entry::QORALockString)) QORAUnlockString(s);
}

HostString PluginDefaultControlFont() {
    auto f = Bind<HostString(QORA_CALL*)()>(Entry::PluginDefaultControlFont);
    return f ? f() : nullptr;
}

HostString PluginDefaultControlCaption() {
    auto f = Bind<HostString(QORA_CALL*)()>(Entry::PluginDefaultControlCaption);
    return f ? f() : nullptr;
}

int32_t PluginDefaultControlFontSize() {
    auto f = Bind<int32_t(QORA_CALL*)()>(Entry::PluginDefaultControlFontSize);
    return f ? f() : 0;
}

void QORALockObject(HostObject o) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(Entry::QORALockObject)) f(o);
}

void QORAUnlockObject(HostObject o) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(Entry::QORAUnlockObject)) f(o);
}

void QORALockString(HostString s) {
    if (auto f = Bind<void(QORA_CALL*)(HostString)>(Entry::QORALockString)) f(s);
}

void QORAUnlockString(HostString s) {
    if (auto f = Bind<void(QORA_CALL*)(HostString)>(Entry::QORAUnlockString)) f(s);
}

void* GetInterfaceRoutine(HostObject o, const char* interfaceName, const char* routineName) {
    auto f = Bind<void*(QORA_CALL*)(HostObject, const char*, const char*)>(Entry::GetInterfaceRoutine);
    return f ? f(o, interfaceName, routineName) : nullptr;
}

// Without the entry the description is left as the caller set it, so a caller that reads it
// afterwards must initialise it first.
void lockPictureDescription(HostObject picture, PictureDescription* description) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject, PictureDescription*)>(Entry::lockPictureDescription))
        f(picture, description);
}

void unlockPictureDescription(HostObject picture) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(Entry::unlockPictureDescription)) f(picture);
}

void drawPicturePrimitive(HDC dc, HostObject picture, HostRect* rect, int32_t value) {
    if (auto f = Bind<void(QORA_CALL*)(HDC, HostObject, HostRect*, int32_t)>(Entry::drawPicturePrimitive))
        f(dc, picture, rect, value);
}

void* GetEventInstance(ControlInstance instance, uint32_t eventId) {
    auto f = Bind<void*(QORA_CALL*)(ControlInstance, uint32_t)>(Entry::GetEventInstance);
    return f ? f(instance, eventId) : nullptr;
}

// Leaves bounds untouched when the entry is missing; ControlBounds is the form that starts from
// zeros.
void GetControlBounds(ControlInstance instance, HostRect* bounds) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance, HostRect*)>(Entry::GetControlBounds)) f(instance, bounds);
}

int32_t GetControlVisible(ControlInstance instance) {
    auto f = Bind<int32_t(QORA_CALL*)(ControlInstance)>(Entry::GetControlVisible);
    return f ? f(instance) : 0;
}

// Any nonzero host answer counts as enabled, and a missing entry reads as disabled.
bool QORAGetControlEnabled(ControlInstance instance) {
    auto f = Bind<HostBoolean(QORA_CALL*)(ControlInstance)>(Entry::QORAGetControlEnabled);
    return f ? f(instance) != 0 : false;
}

HostGraphics QORAGetControlGraphics(ControlInstance instance) {
    auto f = Bind<HostGraphics(QORA_CALL*)(ControlInstance)>(Entry::QORAGetControlGraphics);
    return f ? f(instance) : nullptr;
}

int32_t QORAGetWin32Charset() {
    auto f = Bind<int32_t(QORA_CALL*)()>(Entry::QORAGetWin32Charset);
    return f ? f() : 0;
}

HDC QORAGraphicsDC(HostGraphics graphics) {
    auto f = Bind<HDC(QORA_CALL*)(HostGraphics)>(Entry::QORAGraphicsDC);
    return f ? f(graphics) : nullptr;
}

void QORAInvalidateControl(ControlInstance instance) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance)>(Entry::QORAInvalidateControl)) f(instance);
}

HostObject getControlWindow(ControlInstance instance) {
    auto f = Bind<HostObject(QORA_CALL*)(ControlInstance)>(Entry::getControlWindow);
    return f ? f(instance) : nullptr;
}

HostObject PluginNewInstance(const char* className) {
    auto f = Bind<HostObject(QORA_CALL*)(const char*)>(Entry::PluginNewInstance);
    return f ? f(className) : nullptr;
}

void QORASetAccelerator(ControlInstance instance, HostString caption) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance, HostString)>(Entry::QORASetAccelerator)) f(instance, caption);
}

void RuntimeRaiseException(HostObject exception) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(Entry::RuntimeRaiseException)) f(exception);
}

int32_t GetTabPanelVisible(ControlInstance instance) {
    auto f = Bind<int32_t(QORA_CALL*)(ControlInstance)>(Entry::GetTabPanelVisible);
    return f ? f(instance) : 0;
}

HWND QORAGetControlHandle(ControlInstance instance) {
    auto f = Bind<HWND(QORA_CALL*)(ControlInstance)>(Entry::QORAGetControlHandle);
    return f ? f(instance) : nullptr;
}

HWND QORAGetWindowHandle(HostObject window) {
    auto f = Bind<HWND(QORA_CALL*)(HostObject)>(Entry::QORAGetWindowHandle);
    return f ? f(window) : nullptr;
}

uint32_t QORAGetStringEncoding(HostString s) {
    auto f = Bind<uint32_t(QORA_CALL*)(HostString)>(Entry::QORAGetStringEncoding);
    return f ? f(s) : 0;
}

void* QORALoadGlobalMethod(const char* moduleName, const char* declaration) {
    auto f = Bind<void*(QORA_CALL*)(const char*, const char*)>(Entry::QORALoadGlobalMethod);
    return f ? f(moduleName, declaration) : nullptr;
}

// Without the entry x and y keep the caller's values, so they need a sensible start, such as 0.
void QORAGetGraphicsOrigin(HostGraphics graphics, int32_t* x, int32_t* y) {
    if (auto f = Bind<void(QORA_CALL*)(HostGraphics, int32_t*, int32_t*)>(Entry::QORAGetGraphicsOrigin))
        f(graphics, x, y);
}

namespace {

// The buffer address in a host string's second word; null for a null string.
const unsigned char* StringBuffer(HostString s) {
    return s ? *reinterpret_cast<unsigned char* const*>(static_cast<char*>(s) + 4) : nullptr;
}

}  // namespace

// The characters start one byte into the buffer. The result points into the string itself, so it
// must not be freed and is good only while the string is.
const char* StringText(HostString s) {
    const unsigned char* buffer = StringBuffer(s);
    return buffer ? reinterpret_cast<const char*>(buffer + 1) : "";
}

// Comparing text with StringText tells whether it is the string's own buffer; only then does the
// record's length word describe it.
uint32_t TextByteLength(HostString s, const char* text) {
    if (!text) return 0;
    // A null string has no encoding to ask for, so the host is not called and 0 stands in.
    const uint32_t encoding = s ? QORAGetStringEncoding(s) : 0;
    // Why strlen will not do for UTF-16: "Hi" is stored as the bytes 48 00 69 00, and strlen would
    // stop after 1.
    const bool utf16 = text::IsUtf16Text(encoding);
    // The length word counts the characters of a buffer; a string without one reads as the
    // empty text, whatever its length word says.
    if (utf16 && text == StringText(s) && StringBuffer(s)) return *reinterpret_cast<const uint32_t*>(static_cast<char*>(s) + 12);
    // Counts bytes, not characters, and leaves out the closing NUL.
    return static_cast<uint32_t>(strlen(text));
}

HostRect ControlBounds(ControlInstance instance) {
    // Zeroed first because GetControlBounds writes nothing when the host lacks the entry; the
    // result is then an empty rectangle rather than stray values.
    HostRect bounds = {0, 0, 0, 0};
    GetControlBounds(instance, &bounds);
    return bounds;
}

}  // namespace host
