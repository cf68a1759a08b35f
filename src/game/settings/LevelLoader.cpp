/*
 * Opens the selected arena's scene in the background and shows how far the load has come.
 * LoadLevel starts the transition and the loading screen, then runs a sequence that redraws the
 * bar and the text once a frame until the load is done. The arena comes from the shared GameState
 * and is checked against the catalogue before it is used.
 */
#include "game/settings/LevelLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene_load.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"

namespace bt {

std::span<const Operation> LevelLoader::operations() const {
  static constexpr Operation kOps[] = {op<&LevelLoader::LoadLevel>("LoadLevel")};
  return kOps;
}

LoadingShown loadingShown(float progress) {
  // Progress is measured against the ready mark, so at 0.9 the bar is full: 0.45 gives 0.5 and "50
  // %". The clamp holds anything beyond the mark at 100 %.
  const float p = std::clamp(progress / SceneLoad::kReadyProgress, 0.0f, 1.0f);
  return {p, std::to_string(static_cast<int>(std::lround(p * 100))) + " %"};
}

int LevelLoader::arenaScene() {
  const int m = state_.settings.mappa;
  for (const Arena& a : kArenas)
    if (m == 2 * a.rules.number) return m;
  // A selection from a hand-edited or older save may name any scene; only arenas are opened here.
  engine().diagnostic("selected arena " + std::to_string(m) +
                      " is not an arena position; opening arena 1");
  return 2 * kArenas[0].rules.number;
}

void LevelLoader::LoadLevel() {
  // A second press while loading would restart the load from nothing.
  if (loading_) return;
  // It is not cleared again here, so one loader starts one load.
  loading_ = true;
  if (transition) transition->setTrigger("Start");
  if (loadingScene) loadingScene->setActive(true);
  startSequence(LoadAsynchronously());
}

Sequence LevelLoader::LoadAsynchronously() {
  const auto operation = engine().loadSceneInBackground(arenaScene());
  while (!operation->done()) {
    const LoadingShown shown = loadingShown(operation->progress());
    if (slider) slider->setValue(shown.bar);
    if (progressText) progressText->text = shown.text;
    co_await nextFrame();
  }
}

}  // namespace bt
