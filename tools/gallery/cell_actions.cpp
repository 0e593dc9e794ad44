/*
 * Turns the short requests of a cell's setup into calls on the stage's host and its placed
 * control. Texts and pictures are created in the host, handed to the control through a named
 * property, and the reference obtained here is then released. Pictures are painted beforehand
 * through a memory device context on their bitmap. Mouse points come in relative to the control
 * and are shifted by its bounds before they reach it.
 */
#include "cell_actions.h"

#include "harness/host_objects.h"
#include "support/gdi_guards.h"

namespace gallery {
namespace {

int Width(const harness::PlacedControl& control) { return control.bounds.right - control.bounds.left; }
int Height(const harness::PlacedControl& control) { return control.bounds.bottom - control.bounds.top; }

// Draws into the bitmap behind a host picture.
class PictureCanvas {
public:
    // GDI lets a bitmap be selected into one device context at a time, so a canvas has to end
    // before the picture is used elsewhere.
    PictureCanvas(harness::EmulatedHost& host, HostObject picture)
        : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, host.Object(picture)->bitmap)) {}
    ~PictureCanvas() {
        // The bitmap belongs to the host picture: it is deselected before the context goes, and
        // not deleted here.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;
    HDC Dc() const { return dc_; }

    // FillRect leaves out the right and bottom edges, so top 0 with bottom 1 paints a single row.
    void Fill(int left, int top, int right, int bottom, COLORREF colour) {
        RECT r = {left, top, right, bottom};
        gdi::Brush brush = gdi::SolidBrush(colour);
        FillRect(dc_, &r, brush.Get());
    }

private:
    // Declared before previous_, whose initialiser already selects into it.
    HDC dc_;
    HGDIOBJ previous_;
};

void StorePicture(CellStage& stage, const char* property, HostObject picture) {
    stage.control.SetObject(property, picture);
    stage.host.ReleaseObject(picture);
}

}  // namespace

bool HasProperty(harness::PlacedControl& control, const char* name) {
    const ControlDefinition& definition = control.Definition();
    for (uint32_t i = 0; i < definition.propertyCount; ++i)
        if (definition.properties[i].name && std::string(definition.properties[i].name) == name) return true;
    return false;
}

void SetText(CellStage& stage, const char* property, const std::string& bytes, uint32_t encoding) {
    HostString text = stage.host.NewString(bytes, encoding);
    stage.control.SetString(property, text);
    stage.host.Release(text);
}

void SetIcon(CellStage& stage, const char* property, int width, int height) {
    // A page with a dark outline and a coloured title band, easy to place by eye.
    HostObject picture = stage.host.NewPicture(width, height, RGB(0xFF, 0xFF, 0xFF));
    {
        // The inner block ends the canvas before the picture is stored.
        PictureCanvas canvas(stage.host, picture);
        canvas.Fill(0, 0, width, height, RGB(0x20, 0x20, 0x20));
        canvas.Fill(1, 1, width - 1, height - 1, RGB(0xFF, 0xFF, 0xFF));
        canvas.Fill(1, 1, width - 1, 1 + height / 4, RGB(0x1E, 0x64, 0xC8));
        // With height 16 the band covers rows 1 to 4 and the grey lines fall on rows 7, 10 and 13.
        for (int y = 1 + height / 4 + 2; y < height - 2; y += 3) canvas.Fill(3, y, width - 3, y + 1, RGB(0x90, 0x90, 0x90));
    }
    StorePicture(stage, property, picture);
}

void SetStripedPicture(CellStage& stage, const char* property, int width, int height) {
    static const COLORREF stripes[] = {RGB(0xD0, 0x30, 0x30), RGB(0xF0, 0xC0, 0x20), RGB(0x30, 0xA0, 0x40),
                                       RGB(0x20, 0x60, 0xD0)};
    HostObject picture = stage.host.NewPicture(width, height, stripes[0]);
    {
        PictureCanvas canvas(stage.host, picture);
        // The colours repeat every 16 pixels; at width 10 the last stripe starts at 8 and is
        // clipped by the bitmap.
        for (int x = 0; x < width; x += 4) canvas.Fill(x, 0, x + 4, height, stripes[(x / 4) % 4]);
        // The black top and left edges come last, or the stripes would cover them.
        canvas.Fill(0, 0, width, 1, RGB(0, 0, 0));
        canvas.Fill(0, 0, 1, height, RGB(0, 0, 0));
    }
    StorePicture(stage, property, picture);
}

void PressAt(CellStage& stage, int dx, int dy) {
    stage.control.MouseDown(stage.control.bounds.left + dx, stage.control.bounds.top + dy);
}

void PressAtCentre(CellStage& stage) { PressAt(stage, Width(stage.control) / 2, Height(stage.control) / 2); }

void HoverAt(CellStage& stage, int dx, int dy) {
    stage.control.MouseEnter();
    stage.control.MouseMove(stage.control.bounds.left + dx, stage.control.bounds.top + dy);
}

void Focus(CellStage& stage) {
    // A class without the property skips the store but is still told that it gained focus.
    if (HasProperty(stage.control, "AcceptFocus")) stage.control.SetBoolean("AcceptFocus", true);
    stage.control.GainedFocus();
}

void Disable(CellStage& stage) { stage.control.enabled = false; }

void IdleSteps(CellStage& stage, int steps) {
    for (int i = 0; i < steps; ++i) {
        // The ticks advance before the call, so the first Idle already sees time passed; three
        // steps add six ticks.
        stage.host.ticks += 2;
        stage.control.Idle();
    }
}

}  // namespace gallery
