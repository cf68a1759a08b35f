#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/platform/platform.h"

namespace bt {

// One factory per backend folder of the engine, each in a file of its own here, built only with
// its backend.
std::unique_ptr<Platform> makeHeadlessBackend(const Options& options, std::string& whyNot);
std::unique_ptr<Platform> makeSdlBackend(const Options& options, std::string& whyNot);
std::unique_ptr<Platform> makeWebBackend(const Options& options, std::string& whyNot);

}  // namespace bt
