/*
 * Gives both arrow classes one shared theme object and one instance data lookup, through
 * LittleArrowsDefinition.
 */
#include "controls/little_arrows/little_arrows_data.h"

#include "registry/control_definitions.h"

namespace little_arrows {

theme::ClassTheme littleArrowsTheme(L"Spin");

LittleArrowsData* ArrowsData(ControlInstance instance) {
    return InstanceData<LittleArrowsData>(instance, LittleArrowsDefinition);
}

}  // namespace little_arrows
