#include "harness/null_dc_hooks.h"

#include <windows.h>

#include "harness/platform_hooks.h"

namespace harness {
namespace {

// The drawing functions whose device context is their first argument.
#define NULL_DC_DRAWING(X)                 \
    X("gdi32.dll", MoveToEx)               \
    X("gdi32.dll", LineTo)                 \
    X("user32.dll", FillRect)              \
    X("user32.dll", FrameRect)             \
    X("user32.dll", DrawFocusRect)         \
    X("user32.dll", DrawEdge)              \
    X("gdi32.dll", Polygon)                \
    X("gdi32.dll", Polyline)               \
    X("gdi32.dll", SetPixel)               \
    X("gdi32.dll", SetPixelV)              \
    X("user32.dll", DrawTextW)             \
    X("user32.dll", DrawTextA)             \
    X("gdi32.dll", SelectObject)           \
    X("gdi32.dll", Rectangle)              \
    X("gdi32.dll", Ellipse)                \
    X("gdi32.dll", SelectClipRgn)          \
    X("gdi32.dll", PatBlt)                 \
    X("gdi32.dll", TextOutW)               \
    X("gdi32.dll", TextOutA)               \
    X("gdi32.dll", GetTextMetricsA)        \
    X("gdi32.dll", GetTextMetricsW)        \
    X("gdi32.dll", SetBkMode)              \
    X("gdi32.dll", SetTextColor)

enum class Drawing {
#define DRAWING_NAME(dll, function) function,
    NULL_DC_DRAWING(DRAWING_NAME)
#undef DRAWING_NAME
};

const char* const kDrawingNames[] = {
#define DRAWING_TEXT(dll, function) #function,
    NULL_DC_DRAWING(DRAWING_TEXT)
#undef DRAWING_TEXT
};

template <Drawing D, typename Function>
struct DrawingHook;

template <Drawing D, typename Result, typename... Arguments>
struct DrawingHook<D, Result(WINAPI*)(HDC, Arguments...)> {
    static Result WINAPI Hook(HDC dc, Arguments... arguments) {
        static const auto real = Real(&Hook);
        if (!dc) Platform().nullDcCalls.push_back(kDrawingNames[static_cast<int>(D)]);
        return real(dc, arguments...);
    }
};

}  // namespace

HookTable NullDcHooks() {
    static const ImportHook rows[] = {
#define DRAWING_ROW(dll, function) \
    {dll, #function, HookAddress<decltype(&::function)>(&DrawingHook<Drawing::function, decltype(&::function)>::Hook)},
        NULL_DC_DRAWING(DRAWING_ROW)
#undef DRAWING_ROW
    };
    return Table(rows);
}

}  // namespace harness
