#include "game/words/words.h"

#include <vector>

namespace bt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where a number starts: a digit, or a minus sign before one that does not join two words.
bool numberAt(std::string_view text, std::size_t at) {
  if (isDigit(text[at])) return true;
  return text[at] == '-' && at + 1 < text.size() && isDigit(text[at + 1]) &&
         (at == 0 || !isLetterOrDigit(text[at - 1]));
}

// The text with each number (a run of digits, a minus sign before it) written {}, and the
// numbers in order.
struct NumberPattern {
  std::string key;
  std::vector<std::string_view> numbers;
};

NumberPattern patternOf(std::string_view text) {
  NumberPattern p;
  for (std::size_t at = 0; at < text.size();) {
    if (!numberAt(text, at)) {
      p.key += text[at++];
      continue;
    }
    const std::size_t from = at++;
    while (at < text.size() && isDigit(text[at])) ++at;
    p.numbers.push_back(text.substr(from, at - from));
    p.key += "{}";
  }
  return p;
}

const LabelWords* rowOf(std::string_view key, std::span<const LabelWords> table) {
  for (const LabelWords& row : table)
    if (row.english == key) return &row;
  return nullptr;
}

// The words with the numbers in their places; none when the words hold another count of places.
std::optional<std::string> fill(std::string_view words, const std::vector<std::string_view>& n) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t at = 0; at < words.size();) {
    if (words.substr(at, 2) != "{}") {
      out += words[at++];
      continue;
    }
    if (next == n.size()) return std::nullopt;
    out += n[next++];
    at += 2;
  }
  if (next != n.size()) return std::nullopt;
  return out;
}

}  // namespace

std::string sayIn(Language language, std::string_view text, std::span<const LabelWords> table) {
  if (language == Language::English) return std::string(text);
  const auto wordsIn = [&](const LabelWords& row) {
    return row.others[static_cast<std::size_t>(language) - 1];
  };
  if (const LabelWords* row = rowOf(text, table)) {
    const std::string_view words = wordsIn(*row);
    return std::string(words.empty() ? text : words);
  }
  const NumberPattern pattern = patternOf(text);
  if (pattern.numbers.empty()) return std::string(text);
  const LabelWords* row = rowOf(pattern.key, table);
  if (!row || wordsIn(*row).empty()) return std::string(text);
  return fill(wordsIn(*row), pattern.numbers).value_or(std::string(text));
}

bool hasWords(std::string_view text, std::span<const LabelWords> table) {
  return rowOf(text, table) || rowOf(patternOf(text).key, table);
}

}  // namespace bt
