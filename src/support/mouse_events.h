// Passing the mouse on to the user's handlers of events that take a point, such as
// MouseDown, MouseDrag and MouseUp, with the point made relative to the control's top-left
// corner.
#pragma once

#include "host/host_types.h"
#include "registry/definition_builder.h"

namespace support {

// The event rows of the classes that pass the mouse on as it comes (Placard, PopupArrow,
// ImageWell), in this order.
enum MouseEventRow { kMouseDownEvent, kMouseDragEvent, kMouseUpEvent, kMouseEventRows };

constexpr const char* kMouseEventDeclarations[] = {
    "MouseDown(X As Integer, Y As Integer) As Boolean",
    "MouseDrag(X As Integer, Y As Integer)",
    "MouseUp(X As Integer, Y As Integer)",
};
static_assert(registry::CountOf(kMouseEventDeclarations) == kMouseEventRows, "one declaration per event row");
static_assert(registry::Declares(kMouseEventDeclarations[kMouseDownEvent], "MouseDown") &&
                  registry::Declares(kMouseEventDeclarations[kMouseDragEvent], "MouseDrag") &&
                  registry::Declares(kMouseEventDeclarations[kMouseUpEvent], "MouseUp"),
              "event rows in the order of support::MouseEventRow");

// Calls the handler attached to an event with a result, such as
// "MouseDown(X As Integer, Y As Integer) As Boolean" or the bevel button's MouseUp, with
// (x - left, y - top) and returns its result; false when no handler is attached.
HostBoolean FirePointEventWithResult(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

// The same for an event without a result, such as "MouseDrag(X As Integer, Y As Integer)".
void FirePointEvent(ControlInstance instance, const EventEntry& event, int32_t x, int32_t y);

}  // namespace support
