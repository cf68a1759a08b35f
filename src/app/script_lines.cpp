#include "app/script_lines.h"

namespace bt {

ScriptLine readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  for (char c; in.get(c);) {
    if (c == '\n') return ScriptLine::kLine;
    if (line.size() == kMostScriptLineBytes) return ScriptLine::kTooLong;
    line += c;
  }
  return line.empty() ? ScriptLine::kEnd : ScriptLine::kLine;
}

std::string readableCut(std::string_view message) {
  if (message.size() <= kMostMessageBytes) return std::string(message);
  std::size_t cut = kMostMessageBytes;
  // UTF-8 continuation bytes are 10xxxxxx; a cut before one would split a character.
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
  return std::string(message.substr(0, cut)) + "...";
}

}  // namespace bt
