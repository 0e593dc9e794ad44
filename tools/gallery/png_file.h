// Writes a surface as a PNG file (RGB, 8 bits a channel) through stb_image_write.
#pragma once

#include <string>

#include "harness/surface.h"

namespace gallery {

// False when the file cannot be written.
bool WritePng(const harness::Surface& surface, const std::wstring& path);

}  // namespace gallery
