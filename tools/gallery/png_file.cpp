/*
 * Converts a surface to packed RGB bytes, lets stb_image_write encode them into memory, and hands
 * the finished PNG to WriteWholeFile. Encoding completes before the file is touched, so a failed
 * encoding writes nothing.
 */
#include "png_file.h"

#include "file_output.h"

#include <windows.h>

#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace gallery {
namespace {

// Callback for stb_image_write, which may deliver the image in several pieces; context is the
// vector that collects them in order.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    bytes->insert(bytes->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

}  // namespace

bool WritePng(const harness::Surface& surface, const std::wstring& path) {
    const int width = surface.Width(), height = surface.Height();
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = surface.Pixel(x, y);
            // Rows are stored without padding, three bytes a pixel: in a surface 10 wide, pixel
            // (2, 1) starts at byte (1 * 10 + 2) * 3 = 36. The stride passed to the encoder, width
            // * 3, must agree.
            unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            p[0] = GetRValue(c);
            p[1] = GetGValue(c);
            p[2] = GetBValue(c);
        }
    }
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 3, rgb.data(), width * 3)) return false;

    return WriteWholeFile(path, png.data(), png.size());
}

}  // namespace gallery
