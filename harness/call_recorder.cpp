/*
 * Builds a typed hook for each listed system function from its SDK declaration and routes a
 * module's import slots through them. The CallRecorder constructor fills the slots and keeps the
 * previous addresses in g_real; a hook forwards there and, while g_recording is set, also copies
 * its arguments and appends a call to g_log. Imports from gdi32 and user32 without a hook go
 * through small counting thunks, and GetProcAddress is hooked so that uxtheme.dll functions are
 * caught as the module asks for them. The flag, the log, the thunks and g_real are shared by all
 * CallRecorder objects, so only one recording can run at a time.
 */
#include "harness/call_recorder.h"

#include <string.h>
#include <uxtheme.h>
#include <wchar.h>

#include <type_traits>

#include "harness/import_patch.h"

namespace harness {
namespace {

// Raised only once g_log points at a log and lowered before that log is freed, because Hook::Call
// uses g_log without a null check.
bool g_recording = false;
// Owned here from Start() until Stop() moves its content out; null outside a recording.
CallLog* g_log = nullptr;

// ---- The shape of an argument, from its type ----------------------------------------------

template <typename T>
constexpr bool kIsHandle =
    std::is_same<T, HDC>::value || std::is_same<T, HGDIOBJ>::value || std::is_same<T, HPEN>::value ||
    std::is_same<T, HBRUSH>::value || std::is_same<T, HFONT>::value || std::is_same<T, HRGN>::value ||
    std::is_same<T, HBITMAP>::value || std::is_same<T, HWND>::value || std::is_same<T, HMENU>::value ||
    std::is_same<T, HPALETTE>::value || std::is_same<T, HICON>::value;

enum class Text : uint8_t { None, Ansi, Wide };

struct Shape {
    ArgumentKind kind;   // Value, Handle or Bytes
    Text text;           // a character string: counted by the next argument, or up to its NUL
    uint16_t size;       // bytes of one element
    bool countedByNext;  // points: as many as the next argument says
};

// Decides at compile time, from the declared type alone, how an argument is taken down. Handles
// are tested first, since HDC, HWND and the like are pointers to structs and would otherwise be
// copied as buffers. Void pointers count as handles too, which covers HTHEME. Other pointers are
// buffers: a const RECT* gives one element of 16 bytes, a const POINT* gives elements of 8 bytes,
// as many as the next argument says.
template <typename T>
constexpr Shape ShapeOf() {
    if constexpr (!std::is_pointer<T>::value) {
        return {ArgumentKind::Value, Text::None, 0, false};
    } else {
        using P = typename std::remove_cv<typename std::remove_pointer<T>::type>::type;
        if constexpr (kIsHandle<T> || std::is_void<P>::value) return {ArgumentKind::Handle, Text::None, 0, false};
        else if constexpr (std::is_same<P, char>::value) return {ArgumentKind::Bytes, Text::Ansi, 1, true};
        else if constexpr (std::is_same<P, wchar_t>::value) return {ArgumentKind::Bytes, Text::Wide, 2, true};
        else if constexpr (std::is_same<P, POINT>::value) return {ArgumentKind::Bytes, Text::None, sizeof(P), true};
        else return {ArgumentKind::Bytes, Text::None, sizeof(P), false};
    }
}

// Narrows an argument or result to the 32-bit word the log stores. A negative int keeps its bits:
// -1 becomes 0xFFFFFFFF, and Hook::Call gets -1 back when it casts the word to int32_t to use it
// as a count.
template <typename T>
uint32_t Word(T value) {
    if constexpr (std::is_pointer<T>::value) return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(value));
    else return static_cast<uint32_t>(value);
}

// Copies what an argument points at before the real call can change it. `count` is the argument
// that follows and means something only when `hasCount` is true. The pointer must be readable over
// the whole length worked out below.
RecordedArgument Capture(const Shape& shape, uint32_t word, bool hasCount, int32_t count) {
    RecordedArgument argument = {shape.kind, word, {}};
    if (shape.kind != ArgumentKind::Bytes) return argument;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(word));
    if (!p) {
        argument.kind = ArgumentKind::Null;
        return argument;
    }
    // A pointer that is neither text nor points stays at one element even when a number follows
    // it; otherwise the format flags after DrawText's RECT would be taken for a count.
    size_t elements = 1;
    // Text with no count after it, or with a negative one such as DrawText's -1, runs up to and
    // including its NUL: "OK" with -1 gives 3 elements, so 3 bytes as char and 6 as wchar_t. With
    // a count of 2 the next branch copies the two characters alone.
    if (shape.text != Text::None && (!hasCount || count < 0)) {
        elements = (shape.text == Text::Ansi ? strlen(reinterpret_cast<const char*>(p))
                                              : wcslen(reinterpret_cast<const wchar_t*>(p))) + 1;
    } else if (shape.countedByNext && hasCount) {
        // Three points give 3 * 8 = 24 bytes; a count of zero gives an empty buffer that is still
        // of kind Bytes, not Null.
        elements = count > 0 ? static_cast<size_t>(count) : 0;
    }
    argument.bytes.assign(p, p + elements * shape.size);
    return argument;
}

// ---- Hooks ----------------------------------------------------------------------------------

#define RECORDED_FUNCTIONS(X)                                                                                     \
    X(gdi32, CreatePen) X(gdi32, CreatePenIndirect) X(gdi32, CreateSolidBrush) X(gdi32, CreateBrushIndirect)      \
    X(gdi32, CreateHatchBrush) X(gdi32, CreateFontA) X(gdi32, CreateFontW) X(gdi32, CreateFontIndirectA)          \
    X(gdi32, CreateFontIndirectW) X(gdi32, CreateRectRgn) X(gdi32, CreateRectRgnIndirect)                         \
    X(gdi32, CreateEllipticRgn) X(gdi32, CreatePolygonRgn) X(gdi32, CombineRgn) X(gdi32, DeleteObject)            \
    X(gdi32, SelectObject) X(gdi32, GetStockObject) X(gdi32, GetCurrentObject) X(gdi32, SaveDC)                   \
    X(gdi32, RestoreDC) X(gdi32, SelectClipRgn) X(gdi32, ExtSelectClipRgn) X(gdi32, GetClipRgn)                   \
    X(gdi32, GetClipBox) X(gdi32, IntersectClipRect) X(gdi32, ExcludeClipRect) X(gdi32, OffsetClipRgn)            \
    X(gdi32, MoveToEx) X(gdi32, LineTo) X(gdi32, Polygon) X(gdi32, Polyline) X(gdi32, Rectangle)                  \
    X(gdi32, Ellipse) X(gdi32, RoundRect) X(gdi32, SetPixel) X(gdi32, SetPixelV) X(gdi32, GetPixel)               \
    X(gdi32, PatBlt) X(gdi32, BitBlt) X(gdi32, FillRgn) X(gdi32, FrameRgn) X(gdi32, PaintRgn)                     \
    X(gdi32, SetBkMode) X(gdi32, GetBkMode) X(gdi32, SetBkColor) X(gdi32, GetBkColor) X(gdi32, SetTextColor)      \
    X(gdi32, GetTextColor) X(gdi32, SetTextAlign) X(gdi32, GetTextAlign) X(gdi32, SetROP2) X(gdi32, GetROP2)      \
    X(gdi32, SetPolyFillMode) X(gdi32, GetPolyFillMode) X(gdi32, GetTextMetricsA) X(gdi32, GetTextMetricsW)       \
    X(gdi32, GetTextExtentPoint32A) X(gdi32, GetTextExtentPoint32W) X(gdi32, TextOutA) X(gdi32, TextOutW)         \
    X(gdi32, ExtTextOutA) X(gdi32, ExtTextOutW) X(gdi32, SetWindowOrgEx) X(gdi32, GetWindowOrgEx)                 \
    X(gdi32, SetViewportOrgEx) X(gdi32, GetViewportOrgEx) X(gdi32, SetBrushOrgEx) X(gdi32, GetDeviceCaps)         \
    X(gdi32, CreateCompatibleDC) X(gdi32, DeleteDC) X(gdi32, CreateCompatibleBitmap) X(gdi32, RectVisible)        \
    X(user32, FillRect) X(user32, FrameRect) X(user32, InvertRect) X(user32, DrawFocusRect) X(user32, DrawEdge)   \
    X(user32, DrawFrameControl) X(user32, DrawTextA) X(user32, DrawTextW) X(user32, GetSysColor)                  \
    X(user32, GetSysColorBrush) X(user32, InflateRect) X(user32, OffsetRect) X(user32, SetRect)                   \
    X(user32, SetRectEmpty) X(user32, IsRectEmpty) X(user32, IntersectRect) X(user32, UnionRect)                  \
    X(user32, CopyRect) X(user32, EqualRect) X(user32, GetParent) X(user32, GetWindowRect)                        \
    X(user32, GetClientRect) X(user32, ClientToScreen) X(user32, ScreenToClient) X(user32, GetClassNameA)         \
    X(user32, GetKeyState) X(kernel32, MultiByteToWideChar) X(kernel32, WideCharToMultiByte)                      \
    X(kernel32, IsDBCSLeadByteEx) X(kernel32, GetACP)

#define THEME_FUNCTIONS(X)                                                                                        \
    X(uxtheme, OpenThemeData) X(uxtheme, CloseThemeData) X(uxtheme, IsThemeActive) X(uxtheme, IsAppThemed)        \
    X(uxtheme, DrawThemeBackground) X(uxtheme, DrawThemeParentBackground) X(uxtheme, DrawThemeText)               \
    X(uxtheme, DrawThemeEdge) X(uxtheme, GetThemePartSize) X(uxtheme, GetThemeBackgroundContentRect)              \
    X(uxtheme, IsThemeBackgroundPartiallyTransparent) X(uxtheme, GetThemeColor)

// Numbers the hooks in list order; an id is both the index into g_real and a template argument of
// Hook.
enum Id {
#define ID(dll, name) k##name,
    RECORDED_FUNCTIONS(ID) THEME_FUNCTIONS(ID)
#undef ID
    kFunctionCount
};

// Where each hook's calls go: the slot's previous content, or what uxtheme.dll answered.
void* g_real[kFunctionCount];

template <int Id, typename F>
struct Hook;

// Splits the function pointer type into its result and argument types. The id keeps functions of
// equal type apart: SetBkMode and SetROP2 have the same signature, yet each gets its own Call,
// name and g_real entry.
template <int Id, typename R, typename... A>
struct Hook<Id, R(WINAPI*)(A...)> {
    static const char* name;

    // Shares the signature and calling convention of the function it stands for, so the module
    // calls it through the patched slot unchanged. Arguments are captured before the real call and
    // the result after it, so a buffer the function fills is logged with its earlier content.
    static R WINAPI Call(A... a) {
        auto real = reinterpret_cast<R(WINAPI*)(A...)>(g_real[Id]);
        if (!g_recording) return real(a...);
        constexpr size_t n = sizeof...(A);
        const uint32_t words[n + 1] = {Word(a)..., 0};
        // The extra entry lets the loop look at i + 1 without a bounds test and keeps the arrays
        // non-empty for functions without arguments, such as GetACP. As it is a Handle and not a
        // Value, the last argument has no count: MoveToEx's final POINT is copied as one element.
        const Shape shapes[n + 1] = {ShapeOf<A>()..., {ArgumentKind::Handle, Text::None, 0, false}};
        RecordedCall call = {name, reinterpret_cast<void*>(real), {}, 0, kIsHandle<R> || std::is_same<R, HANDLE>::value};
        for (size_t i = 0; i < n; ++i) {
            const bool hasCount = shapes[i + 1].kind == ArgumentKind::Value;
            call.arguments.push_back(Capture(shapes[i], words[i], hasCount, static_cast<int32_t>(words[i + 1])));
        }
        if constexpr (std::is_void<R>::value) {
            real(a...);
            g_log->calls.push_back(call);
        } else {
            R result = real(a...);
            call.result = Word(result);
            g_log->calls.push_back(call);
            return result;
        }
    }
};

template <int Id, typename R, typename... A>
const char* Hook<Id, R(WINAPI*)(A...)>::name = nullptr;

struct HookEntry {
    const char* dll;
    const char* function;
    void* hook;
    int id;
};

// Sets the name before giving out the address, so a hook that can be reached has a name to log.
template <int Id, typename F>
void* Named(const char* name) {
    Hook<Id, F>::name = name;
    return reinterpret_cast<void*>(&Hook<Id, F>::Call);
}

// Built on first use and not changed afterwards, so the pointers FindHook returns stay valid. Each
// signature is taken from the SDK header through decltype, and the argument shapes follow from it.
const std::vector<HookEntry>& Hooks() {
    static const std::vector<HookEntry> hooks = {
#define ENTRY(dll, fn) {#dll ".dll", #fn, Named<k##fn, decltype(&::fn)>(#fn), k##fn},
        RECORDED_FUNCTIONS(ENTRY) THEME_FUNCTIONS(ENTRY)
#undef ENTRY
    };
    return hooks;
}

const HookEntry* FindHook(const char* dll, const char* function) {
    for (const HookEntry& entry : Hooks())
        if (_stricmp(entry.dll, dll) == 0 && strcmp(entry.function, function) == 0) return &entry;
    return nullptr;
}

// ---- Counting thunks for the functions without a hook ---------------------------------------

// inc dword [count]; jmp dword [real]
#pragma pack(push, 1)
struct Thunk {
    // Packing keeps the two instructions back to back, 2 + 4 + 2 + 4 = 12 bytes with 32-bit
    // pointers; padding between them would be run as code.
    uint8_t inc[2];
    uint32_t* count;
    uint8_t jmp[2];
    void** real;
};
#pragma pack(pop)

// Thunks hold the addresses of `count` and `real`, so these records live in a fixed array and must
// not move.
struct Counted {
    std::string function;
    uint32_t count;
    void* real;
};

const size_t kMaxThunks = 512;
Counted g_counted[kMaxThunks];
size_t g_thunkCount = 0;
Thunk* g_thunks = nullptr;

// Gives a thunk that bumps a counter and jumps on to `real` with the arguments untouched, so it
// fits any signature. The same function and address get the same thunk again. When the memory
// can't be had or all 512 thunks are taken, `real` itself comes back and its calls go uncounted.
void* CountingThunk(const std::string& function, void* real) {
    for (size_t i = 0; i < g_thunkCount; ++i)
        if (g_counted[i].function == function && g_counted[i].real == real) return &g_thunks[i];
    if (!g_thunks)
        g_thunks = static_cast<Thunk*>(
            VirtualAlloc(nullptr, kMaxThunks * sizeof(Thunk), MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
    if (!g_thunks || g_thunkCount == kMaxThunks) return real;
    Counted& counted = g_counted[g_thunkCount];
    counted = {function, 0, real};
    Thunk& thunk = g_thunks[g_thunkCount++];
    thunk = {{0xFF, 0x05}, &counted.count, {0xFF, 0x25}, &counted.real};
    FlushInstructionCache(GetCurrentProcess(), &thunk, sizeof(thunk));
    return &thunk;
}

// ---- Functions asked for from uxtheme.dll ---------------------------------------------------

void* g_getProcAddress = nullptr;

// Null is turned away first because GetModuleFileNameA takes it to mean the program's own file.
// Only the name after the last backslash is compared, without regard to case.
bool IsUxtheme(HMODULE module) {
    char path[MAX_PATH] = {0};
    if (!module || !GetModuleFileNameA(module, path, MAX_PATH)) return false;
    const char* base = strrchr(path, '\\');
    return _stricmp(base ? base + 1 : path, "uxtheme.dll") == 0;
}

// Failed lookups and lookups in other modules pass through. For a listed uxtheme.dll function the
// real address goes into g_real before the hook is given out, since the hook forwards there;
// others get a counting thunk.
FARPROC WINAPI HookGetProcAddress(HMODULE module, LPCSTR name) {
    auto real = reinterpret_cast<decltype(&::GetProcAddress)>(g_getProcAddress);
    FARPROC found = real(module, name);
    // A name of at most 0xFFFF is an ordinal rather than a string, so it must not reach the text
    // comparison in FindHook.
    if (!found || reinterpret_cast<uintptr_t>(name) <= 0xFFFF || !IsUxtheme(module)) return found;
    if (const HookEntry* entry = FindHook("uxtheme.dll", name)) {
        g_real[entry->id] = reinterpret_cast<void*>(found);
        return reinterpret_cast<FARPROC>(entry->hook);
    }
    return reinterpret_cast<FARPROC>(CountingThunk(name, reinterpret_cast<void*>(found)));
}

}  // namespace

CallRecorder::CallRecorder(HMODULE module) : module_(module) {
    for (const char* dll : {"gdi32.dll", "user32.dll", "kernel32.dll"}) {
        for (const std::string& function : ImportedFunctions(module, dll)) {
            const HookEntry* entry = FindHook(dll, function.c_str());
            const bool getProcAddress = function == "GetProcAddress" && _stricmp(dll, "kernel32.dll") == 0;
            // Kernel32 is the C runtime's ground, not drawing: only its text conversions are taken down.
            if (!entry && !getProcAddress && _stricmp(dll, "kernel32.dll") == 0) continue;
            // A counting thunk needs the slot's earlier address, which PatchImport tells only by
            // patching. A function without a hook is therefore patched twice: HookGetProcAddress
            // holds the place first, then the thunk replaces it.
            void* hook = entry ? entry->hook : reinterpret_cast<void*>(HookGetProcAddress);
            void* previous = PatchImport(module, dll, function.c_str(), hook);
            if (!previous) continue;
            if (entry) g_real[entry->id] = previous;
            else if (getProcAddress) g_getProcAddress = previous;
            else PatchImport(module, dll, function.c_str(), CountingThunk(function, previous));
            patched_.push_back({dll, function, previous});
        }
    }
}

// A recording still running is ended and its log dropped. The thunks and g_real stay, because
// addresses given out by HookGetProcAddress can still be called.
CallRecorder::~CallRecorder() {
    if (g_recording) Stop();
    for (const Slot& slot : patched_) PatchImport(module_, slot.dll.c_str(), slot.function.c_str(), slot.previous);
}

// Thunks count outside a recording too, so their counters are zeroed here. A log left by an
// earlier Start() is thrown away.
void CallRecorder::Start() {
    delete g_log;
    g_log = new CallLog();
    for (size_t i = 0; i < g_thunkCount; ++i) g_counted[i].count = 0;
    g_recording = true;
}

CallLog CallRecorder::Stop() {
    g_recording = false;
    CallLog log;
    if (g_log) log = std::move(*g_log);
    delete g_log;
    g_log = nullptr;
    // A function called three times without a hook adds its name once; how often it was called
    // isn't passed on.
    for (size_t i = 0; i < g_thunkCount; ++i)
        if (g_counted[i].count) log.unrecorded.push_back(g_counted[i].function);
    return log;
}

}  // namespace harness
