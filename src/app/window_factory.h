#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/platform/platform.h"

namespace bt {

// The SDL2 window platform when this build has one; null with the reason otherwise.
std::unique_ptr<Platform> makeWindowPlatform(const Options& options, std::string& whyNot);

}  // namespace bt
