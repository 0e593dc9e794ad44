// The ten control classes, each defined in its own folder under controls/.
#pragma once

#include "registry/definition_records.h"

extern ControlDefinition BevelButtonDefinition;
extern ControlDefinition ChasingArrowsDefinition;
extern ControlDefinition ProgressWheelDefinition;
extern ControlDefinition LittleArrowsDefinition;
extern ControlDefinition UpDownArrowsDefinition;
extern ControlDefinition PlacardDefinition;
extern ControlDefinition SeparatorDefinition;
extern ControlDefinition PopupArrowDefinition;
extern ControlDefinition DisclosureTriangleDefinition;
extern ControlDefinition ImageWellDefinition;

// Method rows per class, known when the library is built: registration keeps room for
// their old-layout copies in static storage. Only the bevel button has methods.
const uint32_t kBevelButtonMethodCount = 8;
