#pragma once
#include <string>

#include "app/options.h"

namespace bt {

// A well-known address that answers plain web requests with an empty page.
inline constexpr const char* kDefaultProbeUrl = "https://www.google.com/generate_204";

// The connectivity check's address: --probe-url, else the environment's BLOCKTOE_PROBE_URL,
// else the default. An empty value at either place switches the check off.
std::string resolveProbeUrl(const Options& options, const char* environment);

}  // namespace bt
