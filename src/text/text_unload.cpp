#include "text/text_unload.h"

#include "text/string_pool.h"
#include "text/text_conversion.h"

namespace text {

void ReleaseTextMemory() {
    ForgetConversions();  // its records go back to the pool first
    g_stringPool.ReleaseAll();
}

}  // namespace text
