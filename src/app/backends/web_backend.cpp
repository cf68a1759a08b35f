/*
 * Starts the web platform with default page settings, whatever the options say.
 */
#include "app/backends/backend_factories.h"
#include "engine/platform/web/web_platform.h"

namespace bt {

std::unique_ptr<Platform> makeWebBackend(const Options&, std::string& whyNot) {
  return makeWebPlatform(PageSettings{}, whyNot);
}

}  // namespace bt
