#pragma once
#include <istream>
#include <ostream>
#include <string>

namespace bt {

class Runtime;

// Runs a play script one command at a time, flushing standard output after each, so a driver
// can read what a command printed before it writes the next.
class ScriptRunner {
 public:
  ScriptRunner(Runtime& runtime, std::ostream& out, std::ostream& err)
      : runtime_(runtime), out_(out), err_(err) {}
  // 0 when the script ran to its end (or the game was quit), 2 at the first bad line.
  int run(std::istream& script);

 private:
  std::string runLine(const std::string& line);

  Runtime& runtime_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace bt
