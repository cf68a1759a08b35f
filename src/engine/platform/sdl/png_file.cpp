/*
 * Refuses empty sizes and short buffers before stb reads them: 2 by 3 pixels need 24 bytes, in
 * rows of 8 without padding.
 */
#include "engine/platform/sdl/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace bt {

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<unsigned char>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace bt
