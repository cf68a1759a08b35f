#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// The game's own log: each line goes to its stream exactly as written. Tests can also keep the
// lines to compare them whole.
class Log {
 public:
  explicit Log(std::ostream* out = nullptr) : out_(out) {}
  void setStream(std::ostream* out) { out_ = out; }
  void keepLines(bool on) { keep_ = on; }

  void line(std::string_view text) {
    if (out_) *out_ << text << '\n';
    if (keep_) lines_.emplace_back(text);
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }

 private:
  std::ostream* out_;
  bool keep_ = false;
  std::vector<std::string> lines_;
};

// How log lines write booleans.
constexpr std::string_view boolText(bool b) { return b ? "True" : "False"; }

}  // namespace bt
