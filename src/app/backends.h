#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/platform/platform.h"

namespace bt {

// What a run asks for: the simulated clock with no window, or a real window on this machine.
enum class BackendKind { Headless, Window };

// Makes the platform of one backend; null with the reason when it cannot start here.
using BackendFactory = std::unique_ptr<Platform> (*)(const Options& options, std::string& whyNot);

struct Backend {
  std::string_view name;
  BackendKind kind;
  BackendFactory make;
};

// The platform of this build's first backend of that kind; null with the reason when the build
// has none of that kind or it cannot start here.
std::unique_ptr<Platform> makePlatform(BackendKind kind, const Options& options,
                                       std::string& whyNot);

}  // namespace bt
