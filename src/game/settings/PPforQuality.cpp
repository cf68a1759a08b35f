/*
 * Looks up its three scene objects once in start, then rewrites the volume, frame cap and effects
 * from a table row on each update, so a change made elsewhere lasts only until the next one.
 */
#include "game/settings/PPforQuality.h"

#include "engine/core/components.h"
#include "engine/core/engine.h"

namespace bt {

namespace {

struct Follow {
  bool postProcessing;
  int frameCap;
  bool effects;
};

constexpr Follow kFollow[] = {
    {false, 25, false}, {false, 30, true}, {true, 60, true}, {true, 60, true}, {true, 60, true},
};

}  // namespace

void PPforQuality::start() {
  PostProcessing = engine().find("PostProcessing");
  particlesystem = engine().findWithTag("particles");
  Animation = engine().findWithTag("Animation");
}

void PPforQuality::update() {
  currentQuality = engine().quality().level;
  const bool known = currentQuality >= 0 && currentQuality < int(std::size(kFollow));
  // A level outside 0 to 4, such as 7, takes row 2: post-processing on, cap 60, effects on.
  const Follow& f = kFollow[known ? currentQuality : 2];
  if (PostProcessing)
    if (auto* volume = PostProcessing->get<PostProcessVolume>())
      volume->setEnabled(f.postProcessing);
  engine().quality().targetFrameRate = f.frameCap;
  if (particlesystem) particlesystem->setActive(f.effects);
  if (Animation) Animation->setActive(f.effects);
}

}  // namespace bt
