/*
 * Defines the converters' one shared set of pair tables.
 */
#include "text/jis_pair_tables.h"

namespace text {

// Built during compilation, so static initialization order cannot matter.
constexpr JisPairTables kBuilt;
const JisPairTables g_jisPairTables = kBuilt;

}  // namespace text
