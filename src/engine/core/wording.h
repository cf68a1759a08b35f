#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bt {

// The words the labels are drawn in. A label keeps the text the game wrote in it; the game hands
// in how to say such a text in the player's language, and every label on screen follows when it
// hands in another. Until it does, labels are drawn as written.
class Wording {
 public:
  using Translate = std::function<std::string(std::string_view)>;
  void use(Translate translate) {
    translate_ = std::move(translate);
    ++serial_;
  }
  std::string say(std::string_view text) const {
    return translate_ ? translate_(text) : std::string(text);
  }
  // Changes whenever the words do, so what was set in the old ones is set again.
  std::uint64_t serial() const { return serial_; }

 private:
  Translate translate_;
  std::uint64_t serial_ = 0;
};

}  // namespace bt
