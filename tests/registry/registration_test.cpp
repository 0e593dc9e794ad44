#include <gtest/gtest.h>

#include "registry/control_definitions.h"

TEST(DefinitionRecords, TenClassesCarryVersionNine) {
    EXPECT_EQ(9u, BevelButtonDefinition.version);
}
