#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// What a screen reader says for a player who cannot see the screen: the screen's name, the
// focused control, whose turn it is, each mark, the result and the coins gained. Short sentences
// of their own, never the game's log lines. The platform hands each to its voice (a browser's
// live region); the desktop and headless builds can write them out, and a test keeps them.
class Announcer {
 public:
  using Voice = std::function<void(std::string_view)>;

  void setVoice(Voice voice) { voice_ = std::move(voice); }
  void keepLines(bool on) { keep_ = on; }

  void say(std::string_view line) {
    if (line.empty()) return;
    if (voice_) voice_(line);
    if (keep_) lines_.emplace_back(line);
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }

 private:
  Voice voice_;
  bool keep_ = false;
  std::vector<std::string> lines_;
};

}  // namespace bt
