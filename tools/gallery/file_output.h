// Writes a whole file at once.
#pragma once

#include <string>

namespace gallery {

// Creates or replaces the file; false when it cannot be written completely.
bool WriteWholeFile(const std::wstring& path, const void* data, size_t size);

}  // namespace gallery
