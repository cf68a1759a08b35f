#pragma once
// Random and mutated inputs from a fixed seed, for the fuzz tests of the readers: the same seed
// makes the same inputs with every standard library, as only the generator's raw output is used.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bt::test {

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  // A whole number from 0 to n - 1.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

  std::string randomBytes(std::size_t most) {
    std::string bytes(below(most + 1), '\0');
    for (char& c : bytes) c = static_cast<char>(random_());
    return bytes;
  }

  // `text` with one to eight edits: bytes flipped, inserted, deleted or repeated, or a piece of
  // `pieces` (words that mean something to the reader) put in.
  std::string mutate(std::string text, const std::vector<std::string_view>& pieces) {
    const std::size_t edits = 1 + below(8);
    for (std::size_t e = 0; e < edits; ++e) {
      const std::size_t at = below(text.size() + 1);
      switch (below(5)) {
        case 0:
          if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1u << below(8));
          break;
        case 1:
          text.insert(at, 1, static_cast<char>(random_()));
          break;
        case 2:
          text.erase(at, below(16));
          break;
        case 3:
          text.insert(at, text.substr(at, below(64)));
          break;
        default:
          if (!pieces.empty()) text.insert(at, pieces[below(pieces.size())]);
          break;
      }
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

}  // namespace bt::test
