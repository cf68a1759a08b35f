#include "game/presentation/WinBanner.h"

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/results/ResultMood.h"

namespace bt {

namespace {
// Game seconds: the last mark has slowed time down, so the pop plays out over about a real
// second, with the slow motion.
constexpr float kFadeSeconds = 0.04f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.5f;
}  // namespace

void WinBanner::start() {
  if (auto* rect = banner_.object().get<UiRect>()) rect->opacity = 0;
}

void WinBanner::update() {
  if (shown_ || logic_.winner.empty()) return;
  shown_ = true;
  banner_.text = ResultMood::headlineOf(logic_.winner, state_.settings.gameMode);
  if (auto* rect = turn_.object().get<UiRect>()) rect->opacity = 0;
  Object& o = banner_.object();
  Tweens& tweens = engine().tweens();
  o.transform().setLocalScale({kPopFrom, kPopFrom, 1});
  tweens.fade(o, 1, kFadeSeconds);
  tweens.scale(o, {1, 1, 1}, kPopSeconds).ease(Ease::OutBack);
}

}  // namespace bt
