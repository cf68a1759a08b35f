#pragma once
// The built game as a process of its own: its script goes in through one pipe and its standard
// output comes back through another, so a test can run two copies at once or kill one at a
// moment of its choosing. Standard error goes to a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"

extern char** environ;

namespace bt::test {

class ChildProgram {
 public:
  // Runs the game with `args` (after the program's name), standard error into `errFile`.
  ChildProgram(const std::vector<std::string>& args, const std::filesystem::path& errFile)
      : errFile_(errFile) {
    // A write to a game that has already gone has to fail, not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
      throw std::runtime_error("no pipe for the game");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> all{BLOCKTOE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned =
        ::posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (spawned != 0) {
      pid_ = -1;
      throw std::runtime_error("cannot start " + all[0]);
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;
  ~ChildProgram() {
    kill();
    endInput();
    if (output_ >= 0) ::close(output_);
  }

  // Writes to the script's pipe; false once the game has gone.
  bool send(std::string_view text) {
    while (!text.empty()) {
      const ssize_t wrote = ::write(input_, text.data(), text.size());
      if (wrote <= 0) return false;
      text.remove_prefix(std::size_t(wrote));
    }
    return true;
  }
  void endInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // The next line of standard output without its newline; nullopt once the output has ended.
  std::optional<std::string> readLine() {
    for (;;) {
      const auto end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      if (!readMore()) return std::nullopt;
    }
  }
  // Reads up to and including the first line that starts with `prefix`; nullopt if none came.
  std::optional<std::string> readUntil(std::string_view prefix) {
    while (auto line = readLine())
      if (line->starts_with(prefix)) return line;
    return std::nullopt;
  }
  // Every line the game wrote from here to the end of its output.
  std::vector<std::string> readRest() {
    std::vector<std::string> lines;
    while (auto line = readLine()) lines.push_back(*line);
    return lines;
  }

  // SIGKILL, if it still runs; true when this call killed it.
  bool kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    reap();
    return WIFSIGNALED(status_);
  }
  // Ends the script and waits, keeping what the game still writes for readLine; the exit
  // status, or -1 when a signal ended the game.
  int finish() {
    endInput();
    while (readMore()) {
    }
    reap();
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  std::string err() const { return readWhole(errFile_); }

 private:
  // False at the end of the output.
  bool readMore() {
    if (output_ < 0) return false;
    char chunk[4096];
    ssize_t got;
    do {
      got = ::read(output_, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      ::close(output_);
      output_ = -1;
      return false;
    }
    pending_.append(chunk, std::size_t(got));
    return true;
  }
  void reap() {
    if (pid_ <= 0) return;
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

  std::filesystem::path errFile_;
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  int status_ = 0;
  std::string pending_;
};

}  // namespace bt::test
