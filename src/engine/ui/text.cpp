#include <algorithm>

#include "engine/ui/widgets.h"

namespace bt {

std::string_view Text::shown(std::string& buffer) const {
  if (!capitals) return text;
  buffer = text;
  // ASCII only: a byte of a longer UTF-8 character is never in a..z.
  std::transform(buffer.begin(), buffer.end(), buffer.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return buffer;
}

}  // namespace bt
