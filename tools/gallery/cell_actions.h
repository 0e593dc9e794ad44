// Small steps that setup functions combine: the host storing a property, a picture, a
// press, focus, the pointer over the control, idle time.
#pragma once

#include <stdint.h>

#include <string>

#include "gallery_cell.h"

namespace gallery {

const uint32_t kEncodingUtf8 = 0x08000100;

// Stores a new host string through the property; the cell keeps no reference of its own.
void SetText(CellStage& stage, const char* property, const std::string& bytes, uint32_t encoding = kEncodingUtf8);
// Stores a new w x h picture with a small drawn glyph through the property.
void SetIcon(CellStage& stage, const char* property, int width, int height);
// A striped picture that shows where it is cut.
void SetStripedPicture(CellStage& stage, const char* property, int width, int height);

// Mouse down at a point given relative to the control's top-left, with no mouse up.
void PressAt(CellStage& stage, int dx, int dy);
void PressAtCentre(CellStage& stage);
// The pointer entering the control and moving to a point relative to its top-left.
void HoverAt(CellStage& stage, int dx, int dy);
// Accepts focus (through its property, where the class has one) and gains it.
void Focus(CellStage& stage);
// The host reports the control disabled.
void Disable(CellStage& stage);
// Idle calls with the host's tick count two ticks apart, `steps` of them.
void IdleSteps(CellStage& stage, int steps);

bool HasProperty(harness::PlacedControl& control, const char* name);

}  // namespace gallery
