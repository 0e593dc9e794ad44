#include "controls/chasing_arrows/chasing_arrows_callbacks.h"

#include "controls/chasing_arrows/chasing_arrows_data.h"
#include "controls/chasing_arrows/draw_chasing_arrows.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/gdi_guards.h"
#include "theme/theme_binding.h"

namespace chasing_arrows {
namespace {

typedef int32_t(QORA_CALL* TicksMethod)();

const char kTicksDeclaration[] = "Ticks() as Integer";

// The host-language clock, looked up again on every step until the host supplies it.
TicksMethod ticksMethod = nullptr;

// Both classes share these callbacks; their data is found through the first of the pair.
ChasingArrowsData& Data(ControlInstance instance) {
    return *InstanceData<ChasingArrowsData>(instance, ChasingArrowsDefinition);
}

uint32_t HostTicks() {
    if (!ticksMethod)
        ticksMethod = reinterpret_cast<TicksMethod>(host::QORALoadGlobalMethod(nullptr, kTicksDeclaration));
    return ticksMethod ? static_cast<uint32_t>(ticksMethod()) : 0xFFFFFFFFu;
}

// The wheel is 16 x 16 whatever the control's size; a smaller control shows the part of
// it that fits rather than drawing over its neighbours.
void DrawWheel(HostGraphics graphics, const HostRect& bounds, uint32_t phase) {
    HDC dc = host::QORAGraphicsDC(graphics);
    gdi::ClipToRect inside(dc, support::ToRect(bounds));
    DrawChasingArrows(dc, bounds.left, bounds.top, phase);
}

bool Showing(ControlInstance instance) {
    return host::GetControlVisible(instance) != 0 && host::GetTabPanelVisible(instance) != 0;
}

}  // namespace

bool StepDue(uint32_t lastStepTick, uint32_t now) { return lastStepTick + 1u < now; }

void QORA_CALL Construct(ControlInstance) { theme::Load(); }

void QORA_CALL Destruct(ControlInstance) { theme::Release(); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    const HostRect bounds = host::ControlBounds(instance);
    DrawWheel(graphics, bounds, Data(instance).phase);
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    HostRect bounds = host::ControlBounds(instance);
    int32_t x = 0, y = 0;
    host::QORAGetGraphicsOrigin(graphics, &x, &y);
    bounds.left = static_cast<int16_t>(bounds.left - x);
    bounds.right = static_cast<int16_t>(bounds.right - x);
    bounds.top = static_cast<int16_t>(bounds.top - y);
    bounds.bottom = static_cast<int16_t>(bounds.bottom - y);
    DrawWheel(graphics, bounds, Data(instance).phase);
}

void QORA_CALL Idle(ControlInstance instance) {
    if (!Showing(instance)) return;
    const uint32_t now = HostTicks();
    ChasingArrowsData& data = Data(instance);
    if (!StepDue(data.lastStepTick, now)) return;
    data.lastStepTick = now;
    const HostRect bounds = host::ControlBounds(instance);
    data.phase = (data.phase + 1) % kWheelPositions;
    HostGraphics graphics = host::QORAGetControlGraphics(instance);
    DrawWheel(graphics, bounds, data.phase);
    host::QORAUnlockObject(graphics);
}

}  // namespace chasing_arrows
