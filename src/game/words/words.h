#pragma once
#include <span>
#include <string>
#include <string_view>

#include "game/words/label_words.h"

namespace bt {

// `text` in `language`: the words of its row, with its numbers put back where the row writes {};
// as written where the table has no row for it, or the row no words in that language.
std::string sayIn(Language language, std::string_view text,
                  std::span<const LabelWords> table = kLabelWords);
// Whether the table has a row for `text`, as it stands or with its numbers as {}.
bool hasWords(std::string_view text, std::span<const LabelWords> table = kLabelWords);

}  // namespace bt
