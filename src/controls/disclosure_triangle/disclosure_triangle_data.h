// Instance data of a DisclosureTriangle, as the host keeps it, and the class-wide theme.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "registry/control_definitions.h"
#include "theme/class_theme.h"

namespace disclosure_triangle {

struct DisclosureTriangleData {
    int32_t reserved0;
    uint8_t Value;  // 1 open (points down), 0 closed; read by the host directly
    uint8_t reserved5[3];
    int32_t Facing;  // 0: closed points right; anything else: left; the host reads and writes it
    int32_t reserved12;
    uint8_t pressed;      // a press that began inside is tracked and the pointer is inside
    uint8_t hover;        // the pointer is over the control
    uint8_t AcceptFocus;  // the control takes keyboard focus; the host reads and writes it
    uint8_t hasFocus;
    int32_t reserved20;
};

static_assert(offsetof(DisclosureTriangleData, Value) == 4, "the host reads Value at offset 4");
static_assert(offsetof(DisclosureTriangleData, Facing) == 8, "the host reads Facing at offset 8");
static_assert(offsetof(DisclosureTriangleData, pressed) == 16, "pressed at offset 16");
static_assert(offsetof(DisclosureTriangleData, hover) == 17, "hover at offset 17");
static_assert(offsetof(DisclosureTriangleData, AcceptFocus) == 18, "the host reads AcceptFocus at offset 18");
static_assert(offsetof(DisclosureTriangleData, hasFocus) == 19, "hasFocus at offset 19");
static_assert(sizeof(DisclosureTriangleData) == 24, "a DisclosureTriangle keeps 24 bytes");

inline DisclosureTriangleData* Data(ControlInstance instance) {
    return InstanceData<DisclosureTriangleData>(instance, DisclosureTriangleDefinition);
}

// The "ExplorerBar" handle every disclosure triangle draws its themed form with.
extern theme::ClassTheme disclosureTriangleTheme;

// The handle a triangle is drawn themed with, or null for the classic form: visual styles
// are asked at each drawing, and where the theme has no "ExplorerBar" class the classic
// form stands in, so that the control never disappears.
HTHEME_HANDLE DrawingTheme();

}  // namespace disclosure_triangle
