#include <iostream>
#include <string>
#include <vector>

#include "app/runtime.h"

#ifndef __has_feature
#define __has_feature(x) 0
#endif

namespace {

// A leak checker looks at what is left at a normal exit, so a checked build takes it all apart.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr bt::Ending kEnding = bt::Ending::TakeApart;
#else
constexpr bt::Ending kEnding = bt::Ending::LeaveToSystem;
#endif

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return bt::runBlocktoe(args, std::cin, std::cout, std::cerr, kEnding);
}
