/*
 * Takes the first address present, testing presence and not content, so an empty one counts.
 */
#include "app/probe_url.h"

namespace bt {

std::string resolveProbeUrl(const Options& options, const char* environment) {
  if (options.probeUrl) return *options.probeUrl;
  if (environment) return environment;
  return kDefaultProbeUrl;
}

}  // namespace bt
