/*
 * Runs the emulated host behind the workbench window. Start creates the host, fixes the look,
 * draws the labels and then places each control of the layout; Stop undoes this, and must come
 * before another Start because placing appends to the lists. Those lists run in parallel and serve
 * lookups such as ControlAt.
 */
#include "control_host.h"

#include "workbench_layout.h"
#include "harness/platform_hooks.h"
#include "support/gdi_guards.h"
#include "tools/common/visual_styles.h"
#include "tools/common/wide_text.h"
#include "workbench_fonts.h"

namespace workbench {
namespace {

// Right and bottom are excluded: with left 10 and right 70, x = 69 is inside and 70 is not, so
// controls that touch never share a point.
bool Inside(const HostRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

void ControlHost::Start(HWND window, bool themed, std::function<void(const HostRect&)> surfaceChanged) {
    harness::HostOptions options;
    options.windowWidth = kWorkbenchWidth;
    options.windowHeight = kWorkbenchHeight;
    options.windowBackground = GetSysColor(COLOR_BTNFACE);
    options.hostWindow = window;
    options.defaultCaption = "Button";
    host_.reset(new harness::EmulatedHost(options));
    harness::Platform().recordSleeps = false;
    // The themed look asked for where visual styles are off makes the controls try it.
    harness::Platform().forcedThemeActive = themed ? (tools::VisualStylesActive() ? -1 : 1) : 0;
    // Set before the first drawing, so that the labels and the controls' first drawing can be
    // reported too.
    host_->surfaceChanged = std::move(surfaceChanged);
    DrawLabels();
    PlaceControls();
}

void ControlHost::Stop() {
    // The lists hold plain pointers into the host's controls, so they are emptied before the host
    // goes.
    controls_.clear();
    names_.clear();
    instances_.clear();
    host_.reset();
}

void ControlHost::PlaceControls() {
    for (const WorkbenchItem& item : WorkbenchItems()) {
        // Lasts for one pass of the loop, so InCall() is true during both Place and the item's
        // setup.
        Call call(*this);
        harness::PlacedControl& control = host_->Place(item.className, item.bounds);
        const ControlDefinition& d = control.Definition();
        // A class still without its drawing has no rows either: leave it as placed.
        if (item.setup && d.behaviour && d.behaviour->redraw) item.setup(*host_, control);
        controls_.push_back(&control);
        names_.push_back(item.name);
        instances_.push_back(control.Instance());
    }
}

void ControlHost::DrawLabels() {
    HDC dc = host_->WindowSurface().Dc();
    gdi::Font font(UiFont());
    // Declared after the font, so it is destroyed first and the font is no longer in use when its
    // guard ends.
    gdi::Selection selection(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    for (const WorkbenchItem& item : WorkbenchItems()) {
        // A strip 14 pixels high, starting 3 below the control: a bottom of 40 gives 43 to 57.
        // Longer names end in an ellipsis.
        RECT r = {item.bounds.left, item.bounds.bottom + 3, item.bounds.left + kColumn - 8, item.bounds.bottom + 17};
        std::wstring text = tools::Wide(item.name);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    GdiFlush();
}

harness::PlacedControl* ControlHost::ControlAt(int x, int y) const {
    // Goes backwards because a control placed later lies on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (Inside((*it)->bounds, x, y)) return *it;
    return nullptr;
}

}  // namespace workbench
