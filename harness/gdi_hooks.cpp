/*
 * Wraps the GDI creation and deletion functions in hooks that count what the plugin makes and
 * frees. One macro list yields the enumeration, the kinds and the hook rows, so a function added
 * there is covered in all three. A creation hook may refuse, otherwise it calls the real function
 * and records the handle; the delete hooks take the handle out again. The records live in the
 * shared Platform() state. A hook caches its real function on its first call, so InstallHooks must
 * have patched it in before then.
 */
#include "harness/gdi_hooks.h"

#include "harness/platform_hooks.h"

namespace harness {
namespace {

bool Refused(const char* kind) { return Platform().failCreate && Platform().failCreate(kind); }

// A failed creation passes through uncounted, so objectsCreated counts handles that really exist.
HGDIOBJ Track(HGDIOBJ object, const char* kind) {
    if (object) {
        Platform().liveObjects[object] = kind;
        ++Platform().objectsCreated;
    }
    return object;
}

// Creations counted by kind; a test may refuse the refusable ones (failCreate).
#define GDI_CREATIONS(X)                                             \
    X("gdi32.dll", CreatePen, "pen", true)                           \
    X("gdi32.dll", CreatePenIndirect, "pen", true)                   \
    X("gdi32.dll", CreateSolidBrush, "brush", true)                  \
    X("gdi32.dll", CreateBrushIndirect, "brush", true)               \
    X("gdi32.dll", CreateHatchBrush, "brush", true)                  \
    X("gdi32.dll", CreatePatternBrush, "brush", true)                \
    X("gdi32.dll", CreateFontA, "font", true)                        \
    X("gdi32.dll", CreateFontW, "font", true)                        \
    X("gdi32.dll", CreateFontIndirectA, "font", true)                \
    X("gdi32.dll", CreateFontIndirectW, "font", true)                \
    X("gdi32.dll", CreateRectRgn, "region", true)                    \
    X("gdi32.dll", CreateRectRgnIndirect, "region", true)            \
    X("gdi32.dll", CreatePolygonRgn, "region", true)                 \
    X("gdi32.dll", CreateEllipticRgn, "region", true)                \
    X("gdi32.dll", CreateCompatibleBitmap, "bitmap", false)          \
    X("gdi32.dll", CreateBitmap, "bitmap", false)                    \
    X("gdi32.dll", CreateCompatibleDC, "dc", false)

// The enumerators and kCreationKinds expand from the same list, so an enumerator's value is its
// row's index: CreatePen is 0 and CreateCompatibleDC is 16.
enum class Creation {
#define CREATION_NAME(dll, function, kind, refusable) function,
    GDI_CREATIONS(CREATION_NAME)
#undef CREATION_NAME
};

struct CreationKind {
    const char* kind;
    bool refusable;
};

const CreationKind kCreationKinds[] = {
#define CREATION_KIND(dll, function, kind, refusable) {kind, refusable},
    GDI_CREATIONS(CREATION_KIND)
#undef CREATION_KIND
};

template <Creation C, typename Function>
struct CreationHook;

// Splits the function's pointer type into result and arguments, so the hook gets exactly that
// signature. C keeps functions of one signature apart: CreateRectRgn and CreateEllipticRgn each
// get their own hook and cached real function.
template <Creation C, typename Handle, typename... Arguments>
struct CreationHook<C, Handle(WINAPI*)(Arguments...)> {
    static Handle WINAPI Hook(Arguments... arguments) {
        static const auto real = Real(&Hook);
        const CreationKind& row = kCreationKinds[static_cast<int>(C)];
        // Bitmaps and memory DCs are not refusable, so failCreate is not even asked about them.
        if (row.refusable && Refused(row.kind)) return nullptr;
        return static_cast<Handle>(Track(real(arguments...), row.kind));
    }
};

HPEN WINAPI HookExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD count, const DWORD* dashes) {
    static const auto real = Real(&HookExtCreatePen);
    if (Refused("pen")) return nullptr;
    // Windows 95, 98 and Me know no alternate-pixel pen and refuse to make one.
    if (Platform().reportWindows9x && (style & PS_STYLE_MASK) == PS_ALTERNATE) return nullptr;
    return static_cast<HPEN>(Track(real(style, width, brush, count, dashes), "pen"));
}

// Forgets an object the plugin made; false for one it did not make.
bool Untrack(HGDIOBJ object) {
    auto it = Platform().liveObjects.find(object);
    if (it == Platform().liveObjects.end()) return false;
    Platform().liveObjects.erase(it);
    ++Platform().objectsDeleted;
    return true;
}

BOOL WINAPI HookDeleteObject(HGDIOBJ object) {
    static const auto real = Real(&HookDeleteObject);
    // Null and handles GetObjectType does not recognise go on without a note. A stock object is
    // noted, since it has a type but no creation on record.
    if (!Untrack(object) && object && GetObjectType(object) != 0)
        Platform().gdiErrors.push_back("DeleteObject of an object the plugin did not create");
    return real(object);
}

BOOL WINAPI HookDeleteDC(HDC dc) {
    static const auto real = Real(&HookDeleteDC);
    Untrack(dc);
    return real(dc);
}

}  // namespace

// The rows are static because the returned HookTable holds just a pointer to them.
HookTable GdiHooks() {
    static const ImportHook rows[] = {
#define CREATION_ROW(dll, function, kind, refusable) \
    {dll, #function, HookAddress<decltype(&::function)>(&CreationHook<Creation::function, decltype(&::function)>::Hook)},
        GDI_CREATIONS(CREATION_ROW)
#undef CREATION_ROW
        HARNESS_HOOK("gdi32.dll", ExtCreatePen),
        HARNESS_HOOK("gdi32.dll", DeleteObject),
        HARNESS_HOOK("gdi32.dll", DeleteDC),
    };
    return Table(rows);
}

}  // namespace harness
