/*
 * Builds the headless platform at the requested size, or 540 by 960 when none was given.
 */
#include "app/backends/backend_factories.h"
#include "engine/platform/headless/headless_platform.h"

namespace bt {

std::unique_ptr<Platform> makeHeadlessBackend(const Options& options, std::string&) {
  return std::make_unique<HeadlessPlatform>(options.size.value_or(Vec2{540, 960}),
                                            options.framesPerSecond());
}

}  // namespace bt
