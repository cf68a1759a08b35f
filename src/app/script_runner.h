#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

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
  // Empty when the command ran; otherwise what was wrong with it.
  std::string execute(const std::vector<std::string>& words);
  std::string frames(long n);
  std::string waitSeconds(double seconds);
  std::string pressAndRelease(float x, float y);
  std::string tap(int row, int column);
  std::string drag(float x1, float y1, float x2, float y2, double seconds);
  std::string click(const std::string& name);
  std::string call(const std::string& name, const std::string& operation);
  std::string load(const std::string& name);
  std::string sync();
  std::string print(const std::vector<std::string>& words);
  // Lets what a command did between frames settle: destroys and a requested scene switch.
  void settle();

  Runtime& runtime_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace bt
