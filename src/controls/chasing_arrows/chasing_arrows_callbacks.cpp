#include "controls/chasing_arrows/chasing_arrows_callbacks.h"

#include "controls/chasing_arrows/chasing_arrows_data.h"
#include "controls/chasing_arrows/draw_chasing_arrows.h"
#include "host/host_binding.h"
#include "registry/control_definitions.h"
#include "support/control_services.h"
#include "support/graphics_lease.h"
#include "theme/theme_binding.h"

namespace chasing_arrows {
namespace {

typedef int32_t(QORA_CALL* TicksMethod)();

const char kTicksDeclaration[] = "Ticks() as Integer";

// The host-language clock, looked up again on every step until the host supplies it.
TicksMethod ticksMethod = nullptr;


uint32_t HostTicks() {
    if (!ticksMethod)
        ticksMethod = reinterpret_cast<TicksMethod>(host::QORALoadGlobalMethod(nullptr, kTicksDeclaration));
    // With no clock the reading is 0xFFFFFFFF. Once that is stored as the last step, adding 1
    // wraps to 0, so every idle call on a showing wheel is a step.
    return ticksMethod ? static_cast<uint32_t>(ticksMethod()) : 0xFFFFFFFFu;
}

void DrawWheel(const support::GraphicsLease& lease, uint32_t phase) {
    const ChasingArrowsLook look = {phase};
    DrawChasingArrows(lease.Dc(), support::ToRect(lease.Bounds()), look);
}

bool Showing(ControlInstance instance) {
    return host::GetControlVisible(instance) != 0 && host::GetTabPanelVisible(instance) != 0;
}

}  // namespace

// After a step at tick 100, tick 101 is too early and 102 is due.
bool StepDue(uint32_t lastStepTick, uint32_t now) { return lastStepTick + 1u < now; }

// The wheel draws no themed part, yet each placed one holds a reference on the
// visual-styles library for its life, as every control of the themed classes does: the
// library then stays mapped while any of these controls lives, so themed controls coming
// and going on a window that keeps its wheels do not unmap it and map it again
// (and run its start-up once more) each time the last of them goes.
void QORA_CALL Construct(ControlInstance) { theme::Load(); }

void QORA_CALL Destruct(ControlInstance) { theme::Release(); }

void QORA_CALL Redraw(ControlInstance instance, HostGraphics graphics) {
    DrawWheel(support::GraphicsLease(instance, graphics, support::kGivenOnly), Data(instance)->phase);
}

void QORA_CALL OffscreenRedraw(ControlInstance instance, HostGraphics graphics) {
    DrawWheel(
        support::GraphicsLease(instance, graphics, support::OffscreenBounds::kShiftedByOrigin, support::kGivenOnly),
        Data(instance)->phase);
}

void QORA_CALL Idle(ControlInstance instance) {
    if (!Showing(instance)) return;
    const uint32_t now = HostTicks();
    ChasingArrowsData& data = *Data(instance);
    if (!StepDue(data.lastStepTick, now)) return;
    data.lastStepTick = now;
    data.phase = (data.phase + 1) % kWheelPositions;
    DrawWheel(support::GraphicsLease(instance, nullptr), data.phase);
}

}  // namespace chasing_arrows
