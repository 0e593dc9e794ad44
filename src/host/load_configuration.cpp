// The load configuration record: it tells the loader where the stack protector's guard is,
// so that loaders which choose a random guard (those of recent Windows, and Wine's) choose
// this one while it still holds the unchosen value. The record is the first 64 bytes of the
// system's IMAGE_LOAD_CONFIG_DIRECTORY32, up to and with SecurityCookie: 64 is the size the
// loaders of Windows XP and earlier insist on for a 32-bit image, and the later fields
// (the table of exception handlers and what follows) describe nothing this library has:
// it registers no exception handler at all (its headers say so, NO_SEH).
//
// The name is the one linkers look for. The linker of this build writes no load
// configuration directory from it, so cmake/pe_load_config.py points the image's directory
// at this record after the link (CMakeLists.txt keeps the symbol through --gc-sections).
#include <windows.h>

#include <stddef.h>
#include <stdint.h>

#include "host/stack_guard.h"

namespace host {

struct LoadConfiguration {
    uint32_t size;
    uint32_t timeDateStamp;
    uint16_t majorVersion;
    uint16_t minorVersion;
    uint32_t globalFlagsClear;
    uint32_t globalFlagsSet;
    uint32_t criticalSectionDefaultTimeout;
    uint32_t deCommitFreeBlockThreshold;
    uint32_t deCommitTotalFreeThreshold;
    uint32_t lockPrefixTable;
    uint32_t maximumAllocationSize;
    uint32_t virtualMemoryThreshold;
    uint32_t processHeapFlags;
    uint32_t processAffinityMask;
    uint16_t csdVersion;
    uint16_t dependentLoadFlags;
    uint32_t editList;
    uintptr_t* securityCookie;
};

static_assert(sizeof(void*) == 4, "the record is the 32-bit one");
static_assert(sizeof(LoadConfiguration) == 64, "the size the loaders of XP and earlier take");
static_assert(offsetof(LoadConfiguration, securityCookie) == offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, SecurityCookie),
              "SecurityCookie where the system's record has it");
static_assert(offsetof(LoadConfiguration, editList) == offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, EditList),
              "EditList where the system's record has it");

}  // namespace host

// Every field but the size and the guard's address is zero: the process's and the heap's
// settings are the host's business, not a library's.
extern "C" const host::LoadConfiguration _load_config_used = {
    sizeof(host::LoadConfiguration), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &__stack_chk_guard};
