// Redirects one import of the test executable for the life of the object, so a test can
// count or refuse the system calls the text code makes.
#pragma once

#include <windows.h>

#include "harness/import_patch.h"

namespace texttest {

template <typename Fn>
class ScopedImport {
public:
    ScopedImport(const char* dll, const char* function, Fn replacement) : dll_(dll), function_(function) {
        original_ = reinterpret_cast<Fn>(
            harness::PatchImport(GetModuleHandle(nullptr), dll, function, reinterpret_cast<void*>(replacement)));
    }
    ~ScopedImport() { harness::PatchImport(GetModuleHandle(nullptr), dll_, function_, reinterpret_cast<void*>(original_)); }
    ScopedImport(const ScopedImport&) = delete;
    ScopedImport& operator=(const ScopedImport&) = delete;

    Fn Original() const { return original_; }
    bool Patched() const { return original_ != nullptr; }

private:
    const char* dll_;
    const char* function_;
    Fn original_;
};

}  // namespace texttest
