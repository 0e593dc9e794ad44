// The names the bevel button's code gives the values of its enumerated properties: those
// of registry/named_values.h, which also tells what each one does.
#pragma once

#include "registry/named_values.h"

namespace bevel_button {

using named_values::Bevel;
using named_values::ButtonType;
using named_values::CaptionAlign;
using named_values::CaptionPlacement;
using named_values::HasMenu;
using named_values::IconAlign;

}  // namespace bevel_button
