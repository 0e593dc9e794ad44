// Construction, destruction and the other life-cycle slots of a BevelButton.
#pragma once

#include "host/host_types.h"

namespace bevel_button {

void QORA_CALL Construct(ControlInstance instance);
void QORA_CALL Destruct(ControlInstance instance);
// The host's constants changed: the caption is interpreted anew.
void QORA_CALL ConstantChanging(ControlInstance instance);
// A button dropped from the palette takes the host's default font and size.
void QORA_CALL DroppedNewInstance(ControlInstance instance);

}  // namespace bevel_button
