#pragma once
#include <filesystem>
#include <vector>

namespace bt {

// Writes top-down RGBA rows as a PNG file; false when the file cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<unsigned char>& rgba);

}  // namespace bt
