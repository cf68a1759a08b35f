#pragma once
// The whole program through its own entry point, as main() runs it, on a preferences file of its
// own: what the scenario tests and every test of a restart or of the command line go through.
#include <sstream>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "support/temp_folder.h"

namespace bt::test {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

class Program {
 public:
  // The arguments as given, with standard input as the script's source.
  RunResult run(const std::vector<std::string>& args, const std::string& script = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runBlocktoe(args, in, out, err);
    return {status, out.str(), err.str()};
  }
  // A script from standard input, headless, with the check of the network off.
  RunResult play(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--probe-url", "", "--prefs",
                                  prefsFile(),  "--script",    "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args, script);
  }
  // Absent until a run saves; every run of this Program shares it, as restarts of the game do.
  std::string prefsFile() const { return (folder_ / "prefs.json").string(); }

 private:
  TempFolder folder_{"program"};
};

}  // namespace bt::test
