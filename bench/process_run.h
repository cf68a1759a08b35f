#pragma once
// Whole processes, measured from outside: what a player pays is the start (libraries included),
// the frames and the exit, all threads of the process together.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

struct ProcessCost {
  bool ok = false;        // started and ended with status 0
  double seconds = 0;     // wall time from the spawn to the end
  double cpuSeconds = 0;  // user and system time of all its threads
  double peakMb = 0;      // peak resident memory
};

// `env` entries ("NAME=value") replace or add to this process's environment; "NAME=" alone
// removes NAME. Standard output and error go nowhere.
inline ProcessCost runProcess(const std::vector<std::string>& args,
                              const std::vector<std::string>& env = {}) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (const std::string& change : env) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
    if (change.size() > name.size()) environment.push_back(change);
  }
  std::vector<char*> argv, envp;
  std::vector<std::string> owned = args;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProcessCost cost;
  if (spawned != 0) return cost;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return cost;
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto secondsOf = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  cost.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  cost.peakMb = double(usage.ru_maxrss) / 1024;
  cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return cost;
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty()      ? 0
         : v.size() % 2 ? v[v.size() / 2]
                        : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
