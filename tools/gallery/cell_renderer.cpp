/*
 * Renders one gallery cell in an emulated host of its own and returns its pixels together with the
 * problems met on the way. The control is placed in the middle of the canvas, set up, redrawn and
 * removed again, after which leftover references and GDI objects are counted. The pixels are
 * copied out before the host ends, and theme handles are checked once it has ended.
 */
#include "cell_renderer.h"

#include "harness/placed_control.h"
#include "harness/platform_hooks.h"

#include <map>

namespace gallery {
namespace {

// Default sizes as the plugin registers them, read once from a host of their own.
const std::map<std::string, CellSize>& DefaultSizes() {
    // Filled on the first call and kept until the process ends, so later cells need no further
    // host for their sizes.
    static std::map<std::string, CellSize>* sizes = nullptr;
    if (!sizes) {
        sizes = new std::map<std::string, CellSize>();
        harness::HostOptions options;
        options.createWindow = false;
        harness::EmulatedHost host(options);
        for (const ControlDefinition* d : host.Registered())
            if (d->name) (*sizes)[d->name] = {d->defaultWidth, d->defaultHeight};
    }
    return *sizes;
}

void Note(std::vector<std::string>& problems, const std::vector<std::string>& more, const char* prefix = "") {
    for (const std::string& p : more) problems.push_back(prefix + p);
}

}  // namespace

// Each dimension falls back separately: a cell of 0 x 40 whose class defaults to 80 x 22 becomes
// 80 x 40. A class that is not registered counts as 32 x 32.
CellSize ControlSize(const Cell& cell) {
    auto found = DefaultSizes().find(cell.className);
    const CellSize fallback = {32, 32};
    const CellSize& defaults = found == DefaultSizes().end() ? fallback : found->second;
    return {cell.width > 0 ? cell.width : defaults.width, cell.height > 0 ? cell.height : defaults.height};
}

RenderedCell RenderCell(const Cell& cell, int canvasWidth, int canvasHeight, COLORREF background) {
    RenderedCell result;
    harness::HostOptions options;
    options.windowWidth = canvasWidth;
    options.windowHeight = canvasHeight;
    options.windowBackground = background;
    // Runs after the options above so that it can override them, and before the host, which is
    // built from them.
    if (cell.hostSetup) cell.hostSetup(options);
    {
        harness::EmulatedHost host(options);
        ControlDefinition* definition = host.Definition(cell.className);
        result.drawn = definition && definition->behaviour && definition->behaviour->redraw;
        const CellSize size = ControlSize(cell);
        // An 80 wide control on a 96 wide canvas starts at 8.
        const int left = (canvasWidth - size.width) / 2, top = (canvasHeight - size.height) / 2;
        result.bounds = {left, top, left + size.width, top + size.height};
        if (result.drawn) {
            // The host's rectangle goes top, left, bottom, right, unlike the RECT in
            // result.bounds.
            harness::PlacedControl& control = host.Place(
                cell.className, {static_cast<int16_t>(top), static_cast<int16_t>(left),
                                 static_cast<int16_t>(top + size.height), static_cast<int16_t>(left + size.width)});
            CellStage stage = {host, control};
            if (cell.setup) cell.setup(stage);
            control.Redraw();
            host.Remove(control);
            // Counted after the removal, when the control should have given back what it held.
            if (host.TotalHeldByPlugin() != 0)
                result.problems.push_back(std::to_string(host.TotalHeldByPlugin()) +
                                          " host references still held after destruction");
        }
        Note(result.problems, host.Errors());
        Note(result.problems, harness::Platform().gdiErrors);
        for (const auto& live : harness::Platform().liveObjects)
            result.problems.push_back("GDI " + live.second + " left undeleted");
        // Made even when nothing was drawn, so the caller then gets the host's window as it
        // stands.
        result.canvas.reset(new harness::Surface(canvasWidth, canvasHeight, background));
        result.canvas->CopyFrom(host.WindowSurface(), 0, 0, canvasWidth, canvasHeight, 0, 0);
    }
    Note(result.problems, harness::ThemeHandleProblems());
    return result;
}

}  // namespace gallery
