#include "host/host_binding.h"

#include <string.h>

#include <string.h>

#include "registry/definition_records.h"

namespace host {
namespace {

HostResolver g_resolver = nullptr;

// One cache per entry: null, or what the resolver last returned for its name.
struct Binding {
    const char* name;
    void* address;
    Binding* next;
};

Binding* g_bindings = nullptr;  // every binding, for ForgetBindings

struct BindingRegistration {
    explicit BindingRegistration(Binding& binding) {
        binding.next = g_bindings;
        g_bindings = &binding;
    }
};

template <typename Fn>
Fn Bind(Binding& binding) {
    if (!binding.address && g_resolver) binding.address = g_resolver(binding.name);
    return reinterpret_cast<Fn>(binding.address);
}

#define HOST_ENTRY(entry)                          \
    Binding entry##Binding = {#entry, nullptr, nullptr}; \
    BindingRegistration entry##Registration(entry##Binding)
HOST_ENTRY(PluginRegisterControl);
HOST_ENTRY(QORAGetQXVersion);
HOST_ENTRY(StringGetCString);
HOST_ENTRY(PluginInterpretConstantValue);
HOST_ENTRY(PluginDefaultControlFont);
HOST_ENTRY(PluginDefaultControlCaption);
HOST_ENTRY(PluginDefaultControlFontSize);
HOST_ENTRY(QORALockObject);
HOST_ENTRY(QORAUnlockObject);
HOST_ENTRY(QORALockString);
HOST_ENTRY(QORAUnlockString);
HOST_ENTRY(GetInterfaceRoutine);
HOST_ENTRY(lockPictureDescription);
HOST_ENTRY(unlockPictureDescription);
HOST_ENTRY(drawPicturePrimitive);
HOST_ENTRY(GetEventInstance);
HOST_ENTRY(GetControlBounds);
HOST_ENTRY(GetControlVisible);
HOST_ENTRY(QORAGetControlEnabled);
HOST_ENTRY(QORAGetControlGraphics);
HOST_ENTRY(QORAGetWin32Charset);
HOST_ENTRY(QORAGraphicsDC);
HOST_ENTRY(QORAInvalidateControl);
HOST_ENTRY(getControlWindow);
HOST_ENTRY(PluginNewInstance);
HOST_ENTRY(QORASetAccelerator);
HOST_ENTRY(RuntimeRaiseException);
HOST_ENTRY(GetTabPanelVisible);
HOST_ENTRY(QORAGetControlHandle);
HOST_ENTRY(QORAGetWindowHandle);
HOST_ENTRY(QORAGetStringEncoding);
HOST_ENTRY(QORALoadGlobalMethod);
HOST_ENTRY(QORAGetGraphicsOrigin);
#undef HOST_ENTRY

}  // namespace

void SetResolver(HostResolver resolver) { g_resolver = resolver; }
HostResolver Resolver() { return g_resolver; }

bool Offers(const char* entry) {
    for (Binding* b = g_bindings; b; b = b->next)
        if (strcmp(b->name, entry) == 0) return Bind<void*>(*b) != nullptr;
    return false;
}

void ForgetBindings() {
    for (Binding* b = g_bindings; b; b = b->next) b->address = nullptr;
}

void PluginRegisterControl(ControlDefinition* definition) {
    if (auto f = Bind<void(QORA_CALL*)(ControlDefinition*)>(PluginRegisterControlBinding)) f(definition);
}

double QORAGetQXVersion() {
    auto f = Bind<double(QORA_CALL*)()>(QORAGetQXVersionBinding);
    return f ? f() : 0.0;
}

const char* StringGetCString(HostString s) {
    auto f = Bind<const char*(QORA_CALL*)(HostString)>(StringGetCStringBinding);
    return f ? f(s) : nullptr;
}

HostString PluginInterpretConstantValue(HostString s) {
    if (auto f = Bind<HostString(QORA_CALL*)(HostString)>(PluginInterpretConstantValueBinding)) return f(s);
    QORALockString(s);  // the caller owns a reference either way
    return s;
}

void ReleaseInterpretedValue(HostString s) {
    if (Offers("PluginInterpretConstantValue") || Offers("QORALockString")) QORAUnlockString(s);
}

HostString PluginDefaultControlFont() {
    auto f = Bind<HostString(QORA_CALL*)()>(PluginDefaultControlFontBinding);
    return f ? f() : nullptr;
}

HostString PluginDefaultControlCaption() {
    auto f = Bind<HostString(QORA_CALL*)()>(PluginDefaultControlCaptionBinding);
    return f ? f() : nullptr;
}

int32_t PluginDefaultControlFontSize() {
    auto f = Bind<int32_t(QORA_CALL*)()>(PluginDefaultControlFontSizeBinding);
    return f ? f() : 0;
}

void QORALockObject(HostObject o) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(QORALockObjectBinding)) f(o);
}

void QORAUnlockObject(HostObject o) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(QORAUnlockObjectBinding)) f(o);
}

void QORALockString(HostString s) {
    if (auto f = Bind<void(QORA_CALL*)(HostString)>(QORALockStringBinding)) f(s);
}

void QORAUnlockString(HostString s) {
    if (auto f = Bind<void(QORA_CALL*)(HostString)>(QORAUnlockStringBinding)) f(s);
}

void* GetInterfaceRoutine(HostObject o, const char* interfaceName, const char* routineName) {
    auto f = Bind<void*(QORA_CALL*)(HostObject, const char*, const char*)>(GetInterfaceRoutineBinding);
    return f ? f(o, interfaceName, routineName) : nullptr;
}

void lockPictureDescription(HostObject picture, PictureDescription* description) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject, PictureDescription*)>(lockPictureDescriptionBinding))
        f(picture, description);
}

void unlockPictureDescription(HostObject picture) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(unlockPictureDescriptionBinding)) f(picture);
}

void drawPicturePrimitive(HDC dc, HostObject picture, HostRect* rect, int32_t value) {
    if (auto f = Bind<void(QORA_CALL*)(HDC, HostObject, HostRect*, int32_t)>(drawPicturePrimitiveBinding))
        f(dc, picture, rect, value);
}

void* GetEventInstance(ControlInstance instance, const EventEntry* event) {
    auto f = Bind<void*(QORA_CALL*)(ControlInstance, uint32_t)>(GetEventInstanceBinding);
    return f ? f(instance, event->hostId) : nullptr;
}

void GetControlBounds(ControlInstance instance, HostRect* bounds) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance, HostRect*)>(GetControlBoundsBinding)) f(instance, bounds);
}

int32_t GetControlVisible(ControlInstance instance) {
    auto f = Bind<int32_t(QORA_CALL*)(ControlInstance)>(GetControlVisibleBinding);
    return f ? f(instance) : 0;
}

bool QORAGetControlEnabled(ControlInstance instance) {
    auto f = Bind<HostBoolean(QORA_CALL*)(ControlInstance)>(QORAGetControlEnabledBinding);
    return f ? f(instance) != 0 : false;
}

HostGraphics QORAGetControlGraphics(ControlInstance instance) {
    auto f = Bind<HostGraphics(QORA_CALL*)(ControlInstance)>(QORAGetControlGraphicsBinding);
    return f ? f(instance) : nullptr;
}

int32_t QORAGetWin32Charset() {
    auto f = Bind<int32_t(QORA_CALL*)()>(QORAGetWin32CharsetBinding);
    return f ? f() : 0;
}

HDC QORAGraphicsDC(HostGraphics graphics) {
    auto f = Bind<HDC(QORA_CALL*)(HostGraphics)>(QORAGraphicsDCBinding);
    return f ? f(graphics) : nullptr;
}

void QORAInvalidateControl(ControlInstance instance) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance)>(QORAInvalidateControlBinding)) f(instance);
}

HostObject getControlWindow(ControlInstance instance) {
    auto f = Bind<HostObject(QORA_CALL*)(ControlInstance)>(getControlWindowBinding);
    return f ? f(instance) : nullptr;
}

HostObject PluginNewInstance(const char* className) {
    auto f = Bind<HostObject(QORA_CALL*)(const char*)>(PluginNewInstanceBinding);
    return f ? f(className) : nullptr;
}

void QORASetAccelerator(ControlInstance instance, HostString caption) {
    if (auto f = Bind<void(QORA_CALL*)(ControlInstance, HostString)>(QORASetAcceleratorBinding)) f(instance, caption);
}

void RuntimeRaiseException(HostObject exception) {
    if (auto f = Bind<void(QORA_CALL*)(HostObject)>(RuntimeRaiseExceptionBinding)) f(exception);
}

int32_t GetTabPanelVisible(ControlInstance instance) {
    auto f = Bind<int32_t(QORA_CALL*)(ControlInstance)>(GetTabPanelVisibleBinding);
    return f ? f(instance) : 0;
}

HWND QORAGetControlHandle(ControlInstance instance) {
    auto f = Bind<HWND(QORA_CALL*)(ControlInstance)>(QORAGetControlHandleBinding);
    return f ? f(instance) : nullptr;
}

HWND QORAGetWindowHandle(HostObject window) {
    auto f = Bind<HWND(QORA_CALL*)(HostObject)>(QORAGetWindowHandleBinding);
    return f ? f(window) : nullptr;
}

uint32_t QORAGetStringEncoding(HostString s) {
    auto f = Bind<uint32_t(QORA_CALL*)(HostString)>(QORAGetStringEncodingBinding);
    return f ? f(s) : 0;
}

void* QORALoadGlobalMethod(const char* moduleName, const char* declaration) {
    auto f = Bind<void*(QORA_CALL*)(const char*, const char*)>(QORALoadGlobalMethodBinding);
    return f ? f(moduleName, declaration) : nullptr;
}

void QORAGetGraphicsOrigin(HostGraphics graphics, int32_t* x, int32_t* y) {
    if (auto f = Bind<void(QORA_CALL*)(HostGraphics, int32_t*, int32_t*)>(QORAGetGraphicsOriginBinding))
        f(graphics, x, y);
}

namespace {

// The buffer address in a host string's second word; null for a null string.
const unsigned char* StringBuffer(HostString s) {
    return s ? *reinterpret_cast<unsigned char* const*>(static_cast<char*>(s) + 4) : nullptr;
}

}  // namespace

const char* StringText(HostString s) {
    const unsigned char* buffer = StringBuffer(s);
    return buffer ? reinterpret_cast<const char*>(buffer + 1) : "";
}

uint32_t TextByteLength(HostString s, const char* text) {
    if (!text) return 0;
    const uint32_t encoding = s ? QORAGetStringEncoding(s) : 0;
    const bool utf16 = encoding >= 0x100 && encoding <= 0x1FF;
    // The length word counts the characters of a buffer; a string without one reads as the
    // empty text, whatever its length word says.
    if (utf16 && text == StringText(s) && StringBuffer(s)) return *reinterpret_cast<const uint32_t*>(static_cast<char*>(s) + 12);
    return static_cast<uint32_t>(strlen(text));
}

HostRect ControlBounds(ControlInstance instance) {
    HostRect bounds = {0, 0, 0, 0};
    GetControlBounds(instance, &bounds);
    return bounds;
}

}  // namespace host
