/*
 * Works through a queue of arenas whose picture the engine does not hold yet, keeping at most one
 * built copy alive and polling its Snapshot each frame.
 */
#include "game/presentation/ArenaPictures.h"

#include "engine/core/engine.h"
#include "engine/core/snapshot.h"
#include "game/arenas/catalogue.h"

namespace bt {

void ArenaPictures::start() {
  if (!engine().drawsFrames()) return;
  // Back to front, so the first arena's picture comes first.
  for (auto a = kArenas.rbegin(); a != kArenas.rend(); ++a)
    if (!engine().holdsPicture(arenaPictureName(a->rules.number)))
      waiting_.push_back(a->rules.number);
}

void ArenaPictures::update() {
  if (current_ && shot_->taken) {
    engine().destroy(*current_);
    current_ = nullptr;
  }
  if (current_ || waiting_.empty()) return;
  current_ = &build_(waiting_.back());
  waiting_.pop_back();
  shot_ = current_->get<Snapshot>();
  // A copy without a Snapshot is removed at once; its number is already off the queue, so it is
  // not tried again.
  if (shot_) return;
  engine().destroy(*current_);
  current_ = nullptr;
}

}  // namespace bt
