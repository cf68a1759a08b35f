/*
 * Forwards each call straight to the page's Module.blocktoePhone object; no state is kept on this
 * side, so calls need no order among themselves.
 */
#include "engine/platform/web/phone_page.h"

#include <emscripten/emscripten.h>

namespace bt::phone_page {

namespace {

// clang-format off
EM_JS(void, pageWantsBack, (int wanted), { Module.blocktoePhone.wantBack(!!wanted); });
EM_JS(int, pageBackPresses, (), { return Module.blocktoePhone.takeBacks(); });
EM_JS(void, pageLeaves, (), { Module.blocktoePhone.leave(); });
EM_JS(void, pagePulse, (int milliseconds), { Module.blocktoePhone.pulse(milliseconds); });
// clang-format on

class PageHaptics final : public HapticService {
 public:
  void pulse(int milliseconds) override { pagePulse(milliseconds); }
};

}  // namespace

// The flag crosses into JavaScript as 1 or 0, and the !! there makes it a boolean again.
void wantBack(bool wanted) { pageWantsBack(wanted ? 1 : 0); }
int takeBackPresses() { return pageBackPresses(); }
void leave() { pageLeaves(); }
std::unique_ptr<HapticService> makeHaptics() { return std::make_unique<PageHaptics>(); }

}  // namespace bt::phone_page
