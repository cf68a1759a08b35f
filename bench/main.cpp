/*
 * Runs the registered benchmarks, unless the command line is exactly kStartChildFlag and one
 * argument, which goes to runStartChild instead.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "window_run.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kStartChildFlag) return runStartChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
